/*
 * Runs the offer popup's purchase and its closing. The buy button hands the purchase to the kit's
 * store without waiting for a result here; the popup closes when the ads switch reports off, or
 * when the close button is clicked. PreOpen hides that button, and Open then has HandleCloseButton
 * show it at once or after the configured delay.
 */
#include "shop/NoAdsOfferPopup.h"

#include "core/features/FeatureManager.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/tween/Tweens.h"

void NoAdsOfferPopup::Awake() {
    UIPopup::Awake();
    const engine::Ref<NoAdsOfferPopup> self(this);
    _adsSwitch.value = KelmorTarvo::Kit().GetAds().OnAdsSwitchChanged.Subscribe([self](bool off) {
        if (NoAdsOfferPopup* popup = self.get(); popup && off) popup->Close();
    });
}

void NoAdsOfferPopup::Start() {
    UIPopup::Start();
    if (engine::ui::Button* buy = _noAdsButton.get())
        _buy.value = buy->onClick.Subscribe([] { KelmorTarvo::Kit().GetStore().BuyNoAds(); });
    if (engine::ui::Button* close = _closeButton.get()) _close.value = close->onClick.Subscribe([this] { Dismiss(); });
}

void NoAdsOfferPopup::OnDestroy() {
    _adsSwitch.value.Reset();
    _closeDelay.Kill();
}

void NoAdsOfferPopup::PreOpen() {
    // Hidden before the base class goes on, so a close button left active by an earlier opening
    // doesn't skip the delay.
    if (engine::ui::Button* close = _closeButton.get()) close->gameObject().SetActive(false);
    UIPopup::PreOpen();
}

void NoAdsOfferPopup::Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    HandleCloseButton();
    UIPopup::Open(useTransition, transitionParams);
}

void NoAdsOfferPopup::HandleCloseButton() {
    const float delay = FeatureManager::Configuration().NoAdsOffer.Config().CloseButtonDelay;
    engine::ui::Button* close = _closeButton.get();
    if (delay <= 0.0f) {
        if (close) close->gameObject().SetActive(true);
        return;
    }
    // A call still pending from an earlier opening would otherwise reveal the button too soon in
    // this one.
    _closeDelay.Kill();
    const engine::Ref<NoAdsOfferPopup> self(this);
    _closeDelay = engine::tween::DelayedCall(
        delay,
        [self] {
            NoAdsOfferPopup* popup = self.get();
            engine::ui::Button* button = popup ? popup->_closeButton.get() : nullptr;
            // Closed in the meantime: the next opening starts its own delay.
            if (!button || !popup->gameObject().activeInHierarchy()) return;
            engine::ui::CanvasGroup* group = popup->_closeButtonCanvasGroup.get();
            // Alpha drops to 0 before the object is activated, so the button doesn't flash at full
            // strength ahead of its fade. Without a canvas group it just appears.
            if (group) group->SetAlpha(0.0f);
            button->gameObject().SetActive(true);
            if (group)
                engine::tween::To(
                    *group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 1.0f,
                    CloseButtonFadeSeconds)
                    .SetUpdate(true);
        },
        true);
}
