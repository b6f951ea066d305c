/*
 * Offers a held skip-it in place of a rewarded video and shows a badge when one is spent.
 * ShowRewarded picks the route, and ShowRewardedVideoOrConsumeSkipIts either charges the wallet
 * and grants the reward at once or falls back to the ads controller. The availability subscription
 * joins the kit's video event and the wallet's balance event into one callback. The badge is the
 * only part that needs the scene instance, and its tweens are restarted on each spend.
 */
#include "shop/SkipItsManager.h"

#include <string_view>

#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "services/AnalyticsController.h"
#include "shop/AdsController.h"

namespace {
// Names the delayed shrink, so that a new spend can cancel the one still pending.
constexpr std::string_view BadgeHideId = "SkipItsManager.HideBadge";
}  // namespace

void SkipItsManager::Awake() {
    SingletonMB<SkipItsManager>::Awake();
    if (engine::GameObject* badge = skipItCountDownObject.get())
        skipItCountDownRectTransform = badge->GetComponent<engine::ui::RectTransform>();
}

void SkipItsManager::SubscribeOnRewardedVideoOrSkipItsAvailable(AvailabilitySubscription& subscription,
                                                                 std::function<void(bool)> callback) {
    // Frees the kit token held from an earlier use before it is overwritten. Otherwise the old
    // callback would stay registered with no token left to remove it.
    subscription.Reset();
    // Passed without a move because the wallet's lambda below still needs the callback and takes
    // it over.
    subscription._kitToken = KelmorTarvo::SubscribeOnRewardedVideoLoaded(callback);
    if (auto* wallet = CurrencyManager::Instance())
        subscription._wallet = wallet->CurrencyBalanceChanged.Subscribe(
            [callback = std::move(callback)](CurrencyType type, int, engine::Transform*) {
                if (type != CurrencyType::SkipIts) return;
                const auto* w = CurrencyManager::Instance();
                // Reports what is held, not the change: with 2 left the callback gets true, with 0
                // left or no wallet it gets false.
                callback(w && w->GetBalance(CurrencyType::SkipIts) > 0);
            });
}

bool SkipItsManager::ShowRewarded(std::function<void(bool)> onWatched, const std::string& placement,
                                  engine::ui::RectTransform* button, bool skipItsAllowed) {
    if (skipItsAllowed && IsSkipItsEnabled()) {
        // This route turns to the video by itself when no skip-it is held. True therefore means
        // that the request was taken on, and the reward's outcome comes through `onWatched`.
        ShowRewardedVideoOrConsumeSkipIts(std::move(onWatched), placement, button);
        return true;
    }
    if (auto* ads = AdsController::Instance()) {
        ads->ShowRewarded(std::move(onWatched), placement);
        return true;
    }
    // `onWatched` has not been called at this point, so the return value is the caller's only
    // answer.
    return false;
}

void SkipItsManager::ShowRewardedVideoOrConsumeSkipIts(std::function<void(bool)> onComplete,
                                                       const std::string& placement,
                                                       engine::ui::RectTransform* buttonRect) {
    auto* wallet = CurrencyManager::Instance();
    if (IsSkipItsEnabled() && wallet && wallet->IsEnoughBalance(CurrencyType::SkipIts, 1)) {
        // The button may go with the reward (a screen closing on it): its rectangle is held weakly.
        const engine::Ref<engine::ui::RectTransform> button(buttonRect);
        // Charged before the reward is granted, so whatever the callback opens or refreshes
        // already sees the lower balance.
        wallet->RemoveBalance(CurrencyType::SkipIts, 1, Tracking::TransactionPlacement::skipit);
        AnalyticsController::TrackSkipItUsed("skipit_" + placement);
        if (onComplete) onComplete(true);
        if (const engine::ui::RectTransform* rect = button.get())
            if (SkipItsManager* manager = Instance()) manager->PlaySkipItAnimation(*rect);
        return;
    }
    // With no ads controller the callback gets false at once, so an offer waiting for its result
    // is not left hanging.
    if (auto* ads = AdsController::Instance())
        ads->ShowRewarded(std::move(onComplete), placement);
    else if (onComplete)
        onComplete(false);
}

// Carries the button's centre over to the badge through screen space, since the two may sit under
// different canvases with different cameras, then starts the pop, the climb and the delayed
// shrink.
void SkipItsManager::PlaySkipItAnimation(const engine::ui::RectTransform& buttonRect) {
    engine::GameObject* badge = skipItCountDownObject.get();
    // A manager built in code gets its badge after its creation hook.
    if (badge && !skipItCountDownRectTransform)
        skipItCountDownRectTransform = badge->GetComponent<engine::ui::RectTransform>();
    engine::ui::RectTransform* badgeRect = skipItCountDownRectTransform.get();
    if (!badge || !badgeRect) return;
    badge->SetActive(true);

    const engine::ui::Canvas* buttonCanvas = engine::ui::Canvas::FindEnclosing(buttonRect.gameObject());
    const auto corners = buttonRect.GetWorldCorners();
    const engine::render::Camera* buttonCamera = buttonCanvas ? buttonCanvas->eventCamera() : nullptr;
    // The mean of two opposite corners is the centre: (100, 200) and (300, 260) give (200, 230).
    const engine::Vector2 screen = (engine::ui::RectTransform::WorldToScreenPoint(buttonCamera, corners[0]) +
                                    engine::ui::RectTransform::WorldToScreenPoint(buttonCamera, corners[2])) *
                                   0.5f;
    if (const engine::ui::RectTransform* parent = badgeRect->parentRect()) {
        const engine::ui::Canvas* badgeCanvas = engine::ui::Canvas::FindEnclosing(*badge);
        engine::Vector2 local;
        // When the point can't be converted, the badge keeps the position it had.
        if (parent->ScreenPointToLocalPoint(screen, badgeCanvas ? badgeCanvas->eventCamera() : nullptr, local))
            badgeRect->SetAnchoredPosition(local);
    }

    engine::Transform& transform = badge->transform();
    // A skip-it spent while the badge still shows starts it afresh.
    engine::tween::Kill(transform);
    engine::tween::Kill(*badgeRect);
    // The pending shrink has to go too. After spends at 0 and 0.6 seconds, the first one's shrink
    // would come at 1.0 and cut the second badge short after 0.4 seconds.
    engine::tween::Kill(BadgeHideId);
    transform.SetLocalScale(engine::Vector3(0.0f));
    engine::tween::Scale(transform, BadgePopScale, BadgePopDuration).SetEase(engine::tween::Ease::OutBounce);
    // The target is read after the badge was placed above, so the climb is measured from the
    // button: a y of 120 rises to 170.
    engine::ui::TweenAnchorPosY(*badgeRect, badgeRect->anchoredPosition().y + BadgeRise, BadgeRiseDuration);

    const engine::Ref<SkipItsManager> self(this);
    engine::tween::DelayedCall(
        BadgeHideDelay,
        [self] {
            SkipItsManager* manager = self.get();
            engine::GameObject* shown = manager ? manager->skipItCountDownObject.get() : nullptr;
            if (!shown) return;
            // Ends a pop still running, so that it doesn't pull against the shrink on the same
            // scale.
            engine::tween::Kill(shown->transform());
            if (engine::ui::RectTransform* rect = manager->skipItCountDownRectTransform.get()) engine::tween::Kill(*rect);
            engine::tween::Scale(shown->transform(), 0.0f, BadgeHideDuration).SetEase(engine::tween::Ease::OutSine);
        },
        true)
        .SetTarget(*this)
        .SetId(BadgeHideId);
}
