#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/SingletonMB.h"
#include "core/currency/CurrencyManager.h"
#include "core/kit/KelmorTarvo.h"
#include "core/ftue/FlowController.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

namespace engine::ui {
class RectTransform;
}  // namespace engine::ui

// The skip-its that replace rewarded videos once the first-time flow unlocks them: every
// rewarded offer asks here, and a held skip-it is spent in place of the video. The one instance
// (in the UI scene) carries the badge that rises from the button a skip-it was spent on; the
// static operations work without it, only the badge is then not shown.
class SkipItsManager : public SingletonMB<SkipItsManager> {
public:
    // The badge shown over a button when a skip-it is spent, set on the scene; its rectangle is
    // cached when the component is created.
    engine::Ref<engine::GameObject> skipItCountDownObject;

    // How the badge rises: the pop in, the climb, and how long it stays before it shrinks away.
    static constexpr float BadgePopScale = 1.25f;
    static constexpr float BadgePopDuration = 0.25f;
    static constexpr float BadgeRise = 50.0f;
    static constexpr float BadgeRiseDuration = 1.0f;
    static constexpr float BadgeHideDelay = 1.0f;
    static constexpr float BadgeHideDuration = 0.25f;

    // The skip-its step of the first-time flow is reached.
    static bool IsSkipItsEnabled() {
        const auto* flow = Trevant::Features::FTUE::FlowController::Instance();
        return flow && flow->IsFeatureFlowEnabled(Trevant::Features::FTUE::Feature::SkipIts);
    }

    static bool IsRewardedVideoAvailable() { return KelmorTarvo::IsRewardedVideoAvailable(); }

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
                                                           std::function<void(bool)> callback);

    // The one rewarded-video choice of every placement: skip-its where they are enabled and the caller
    // allows them, else the ads controller's video. False when neither was there to ask, so the caller
    // decides what a missing ads controller means for its offer.
    static bool ShowRewarded(std::function<void(bool)> onWatched, const std::string& placement,
                             engine::ui::RectTransform* button, bool skipItsAllowed = true);

    // Spends a held skip-it in place of the video when they are enabled, granting the reward in the
    // same call (before the badge rises from `buttonRect`, which may be null); otherwise the ads
    // controller's video.
    static void ShowRewardedVideoOrConsumeSkipIts(std::function<void(bool)> onComplete, const std::string& placement,
                                                  engine::ui::RectTransform* buttonRect);

    // Raises the badge from the button's centre: it pops in and climbs, then shrinks away (it stays
    // active at scale 0).
    void PlaySkipItAnimation(const engine::ui::RectTransform& buttonRect);

protected:
    void Awake() override;

private:
    engine::Ref<engine::ui::RectTransform> skipItCountDownRectTransform;
};
