#pragma once

#include <functional>
#include <string>

#include "core/currency/CurrencyManager.h"
#include "core/ftue/FlowController.h"
#include "shop/AdsController.h"

namespace engine::ui {
class RectTransform;
}  // namespace engine::ui

// The skip-its that replace rewarded videos. Their tracking and the count animation from the
// button come with the skip-its.
class SkipItsManager {
public:
    SkipItsManager() = delete;

    // The skip-its step of the first-time flow is reached.
    static bool IsSkipItsEnabled() {
        const auto* flow = Trevant::Features::FTUE::FlowController::Instance();
        return flow && flow->IsFeatureFlowEnabled(Trevant::Features::FTUE::Feature::SkipIts);
    }

    // Spends a held skip-it in place of the video when they are enabled; otherwise the video.
    static void ShowRewardedVideoOrConsumeSkipIts(std::function<void(bool)> onComplete, const std::string& placement,
                                                  engine::ui::RectTransform* buttonRect) {
        (void)buttonRect;
        auto* wallet = CurrencyManager::Instance();
        if (IsSkipItsEnabled() && wallet && wallet->IsEnoughBalance(CurrencyType::SkipIts, 1)) {
            wallet->RemoveBalance(CurrencyType::SkipIts, 1, Tracking::TransactionPlacement::skipit);
            if (onComplete) onComplete(true);
            return;
        }
        if (auto* ads = AdsController::Instance())
            ads->ShowRewarded(std::move(onComplete), placement);
        else if (onComplete)
            onComplete(false);
    }
};
