/*
 * Decides whether the no-ads button shows, and opens the offer popup on a click. Start takes the
 * kit settings once, then CheckOfferAvailability goes through its gates in order: settings
 * present, purchases enabled, product id filled in, offer active. OnClick subscribes to the
 * popup's Closed event, whose handler repeats the check, so the button goes away if ads were
 * switched off meanwhile.
 */
#include "shop/NoAdsOfferButton.h"

#include "core/features/FeatureManager.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/runtime/Log.h"
#include "shop/NoAdsOfferPopup.h"
#include "ui/UIManager.h"

void NoAdsOfferButton::Start() {
    _settings = KelmorTarvo::Kit().Settings();
    CheckOfferAvailability();
}

void NoAdsOfferButton::OnDestroy() { _closed.value.Reset(); }

bool NoAdsOfferButton::IsOfferActive() {
    return static_cast<bool>(FeatureManager::Configuration().NoAdsOffer) && !KelmorTarvo::Kit().GetAds().AreAdsOff();
}

void NoAdsOfferButton::CheckOfferAvailability() {
    if (!_settings) {
        engine::Log::Error("[NoAdsButton] Couldn't find KelmorSettings.");
        gameObject().SetActive(false);
        return;
    }
    if (!_settings->purchasesEnabled) {
        gameObject().SetActive(false);
        engine::Log::Info("KelmorTarvo/IAP/NoAdsButton: No Ads Button is disabled because IAP is not enabled.");
        return;
    }
    _noAdsBundleId = KelmorTarvo::Kit().NoAdsProductId();
    if (_noAdsBundleId.empty()) {
        engine::Log::Error("[NoAdsButton] You'll need to fill the 'No Ads Bundle Id' in order to use this component.");
        gameObject().SetActive(false);
        return;
    }
    // The one step that can also turn the object on; each gate above leaves it off.
    gameObject().SetActive(IsOfferActive());
}

void NoAdsOfferButton::OnClick() {
    auto* ui = Trevant::UISystem::UIManager::Instance();
    NoAdsOfferPopup* popup = ui ? ui->OpenPopup<NoAdsOfferPopup>() : nullptr;
    // Stored even when null, so a failed open doesn't leave the reference on an earlier popup.
    _offerPopup = popup;
    if (!popup) return;
    const engine::Ref<NoAdsOfferButton> self(this);
    _closed.value = popup->Closed.Subscribe([self] {
        if (NoAdsOfferButton* button = self.get()) button->OnOfferPopupClosed();
    });
}

void NoAdsOfferButton::OnOfferPopupClosed() {
    _closed.value.Reset();
    CheckOfferAvailability();
}
