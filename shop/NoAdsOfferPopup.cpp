#include "shop/NoAdsOfferPopup.h"

#include "core/kit/KelmorTarvo.h"
#include "platform/ui/Button.h"
#include "shop/IAPShopManager.h"

void NoAdsOfferPopup::Start() {
    UIPopup::Start();
    // The buttons are children of the popup and die with it.
    if (engine::ui::Button* buy = buyButton.get()) buy->onClick.Add(this, &NoAdsOfferPopup::Buy);
    if (engine::ui::Button* close = closeButton.get()) close->onClick.Add(this, &NoAdsOfferPopup::Dismiss);
}

void NoAdsOfferPopup::Buy() {
    IAPShopManager* shop = IAPShopManager::Instance();
    if (!shop) return;
    shop->Buy(KelmorTarvo::Kit().NoAdsProductId(), [ref = engine::Ref<NoAdsOfferPopup>(this)](bool success) {
        NoAdsOfferPopup* popup = ref.get();
        if (popup && success) popup->Close();
    });
}
