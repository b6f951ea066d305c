#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/runtime/Event.h"

#include "core/currency/CurrencyManager.h"
#include "core/kit/KelmorTarvo.h"
#include "core/ftue/FlowController.h"
#include "services/AnalyticsController.h"
#include "shop/AdsController.h"

namespace engine::ui {
class RectTransform;
}  // namespace engine::ui

// The skip-its that replace rewarded videos once the first-time flow unlocks them: every
// rewarded offer asks here, and a held skip-it is spent in place of the video.
class SkipItsManager {
public:
    SkipItsManager() = delete;

    // The skip-its step of the first-time flow is reached.
    static bool IsSkipItsEnabled() {
        const auto* flow = Trevant::Features::FTUE::FlowController::Instance();
        return flow && flow->IsFeatureFlowEnabled(Trevant::Features::FTUE::Feature::SkipIts);
    }

    // A held skip-it (when they are enabled) or a loaded rewarded video.
    static bool IsRewardedVideoOrSkipItsAvailable() {
        const auto* wallet = CurrencyManager::Instance();
        if (IsSkipItsEnabled() && wallet && wallet->GetBalance(CurrencyType::SkipIts) > 0) return true;
        return KelmorTarvo::IsRewardedVideoAvailable();
    }

    // Hears a rewarded video loading (with the kit's flag) and every change of the skip-its balance
    // (with whether any are held); listens until reset or destroyed.
    class AvailabilitySubscription {
    public:
        AvailabilitySubscription() = default;
        AvailabilitySubscription(const AvailabilitySubscription&) = delete;
        AvailabilitySubscription& operator=(const AvailabilitySubscription&) = delete;
        ~AvailabilitySubscription() { Reset(); }

        void Reset() {
            if (_kitToken >= 0) KelmorTarvo::UnSubscribeOnRewardedVideoLoaded(_kitToken);
            _kitToken = -1;
            _wallet = {};
        }

    private:
        friend class SkipItsManager;
        int _kitToken = -1;
        engine::Subscription _wallet;
    };

    static void SubscribeOnRewardedVideoOrSkipItsAvailable(AvailabilitySubscription& subscription,
                                                           std::function<void(bool)> callback) {
        subscription.Reset();
        subscription._kitToken = KelmorTarvo::SubscribeOnRewardedVideoLoaded(callback);
        if (auto* wallet = CurrencyManager::Instance())
            subscription._wallet = wallet->CurrencyBalanceChanged.Subscribe(
                [callback = std::move(callback)](CurrencyType type, int, engine::Transform*) {
                    if (type != CurrencyType::SkipIts) return;
                    const auto* w = CurrencyManager::Instance();
                    callback(w && w->GetBalance(CurrencyType::SkipIts) > 0);
                });
    }

    // The one rewarded-video choice of every placement: skip-its where they are enabled and the caller
    // allows them, else the ads controller's video. False when neither was there to ask, so the caller
    // decides what a missing ads controller means for its offer.
    static bool ShowRewarded(std::function<void(bool)> onWatched, const std::string& placement,
                             engine::ui::RectTransform* button, bool skipItsAllowed = true) {
        if (skipItsAllowed && IsSkipItsEnabled()) {
            ShowRewardedVideoOrConsumeSkipIts(std::move(onWatched), placement, button);
            return true;
        }
        if (auto* ads = AdsController::Instance()) {
            ads->ShowRewarded(std::move(onWatched), placement);
            return true;
        }
        return false;
    }

    // Spends a held skip-it in place of the video when they are enabled, granting the reward in the
    // same call; otherwise the ads controller's video.
    static void ShowRewardedVideoOrConsumeSkipIts(std::function<void(bool)> onComplete, const std::string& placement,
                                                  engine::ui::RectTransform* buttonRect) {
        (void)buttonRect;
        auto* wallet = CurrencyManager::Instance();
        if (IsSkipItsEnabled() && wallet && wallet->IsEnoughBalance(CurrencyType::SkipIts, 1)) {
            wallet->RemoveBalance(CurrencyType::SkipIts, 1, Tracking::TransactionPlacement::skipit);
            AnalyticsController::TrackSkipItUsed("skipit_" + placement);
            if (onComplete) onComplete(true);
            return;
        }
        if (auto* ads = AdsController::Instance())
            ads->ShowRewarded(std::move(onComplete), placement);
        else if (onComplete)
            onComplete(false);
    }
};
