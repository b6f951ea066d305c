/*
 * Runs the no-ads offer from display to purchase. Awake hides the banner, binds the button and
 * registers a store listener; the store's ready report supplies the product id and unlocks buying.
 * A click then marks a purchase as pending, and the listener's success or failure for that product
 * clears the mark. The listener stays registered while the banner is hidden, and OnDestroy removes
 * it.
 */
#include "shop/BannerNoAdsController.h"

#include "core/features/FeatureManager.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace Trevant::BannerNoAds {

const std::vector<engine::kit::AnalyticsProvider>& BannerNoAdsController::AnalyticsProvider() {
    static const std::vector<engine::kit::AnalyticsProvider> providers{engine::kit::AnalyticsProvider::GameEvents,
                                                                       engine::kit::AnalyticsProvider::Kit,
                                                                       engine::kit::AnalyticsProvider::Secondary};
    return providers;
}

void BannerNoAdsController::Awake() {
    Close();
    SingletonMB<BannerNoAdsController>::Awake();
    SetBottomBannerHeight();
    Bind();
    const engine::Ref<BannerNoAdsController> self(this);
    engine::kit::PurchaseListener listener;
    listener.onInitializeSuccess = [self] {
        if (BannerNoAdsController* banner = self.get()) banner->OnStoreReady();
    };
    listener.onInitializeFailure = [self](engine::kit::StoreFailureReason) {
        if (BannerNoAdsController* banner = self.get()) banner->isInitialized = false;
    };
    // The result says whether this banner handled the product; a banner that is already gone
    // answers false.
    listener.onPurchaseComplete = [self](const engine::kit::ProductInfo& product) {
        BannerNoAdsController* banner = self.get();
        return banner && banner->OnPurchaseComplete(product);
    };
    listener.onPurchaseFailure = [self](engine::kit::PurchaseFailureReason, const engine::kit::ProductInfo* product,
                                        const std::string&) {
        if (BannerNoAdsController* banner = self.get()) banner->OnPurchaseFailed(product);
    };
    _storeListener.value = KelmorTarvo::Kit().GetStore().AddListener(std::move(listener));
    // Read once, so a later change of the feature does not reach this banner.
    isEnabled = static_cast<bool>(FeatureManager::Configuration().NoAdsBanner);
}

void BannerNoAdsController::OnDestroy() {
    // Zero stands for no listener. The kit is left alone when no world is current any more.
    if (_storeListener.value != 0 && engine::World::Current())
        KelmorTarvo::Kit().GetStore().RemoveListener(_storeListener.value);
    _storeListener.value = 0;
    engine::storage::KeyValueStore::Save();
}

void BannerNoAdsController::Bind() {
    // Bind runs in Awake and on every Show; without this check each showing would add another
    // click handler.
    if (_click.value) return;
    if (engine::ui::Button* button = _purchaseButton.get()) {
        const engine::Ref<BannerNoAdsController> self(this);
        _click.value = button->onClick.Subscribe([self] {
            if (BannerNoAdsController* banner = self.get()) banner->PurchaseNoAds();
        });
    }
}

void BannerNoAdsController::ShowNoAdsBanner() {
    if (isEnabled && !KelmorTarvo::Kit().GetAds().AreAdsOff()) Show();
}

void BannerNoAdsController::Show() {
    Bind();
    SetBottomBannerHeight();
    if (engine::ui::RectTransform* panel = _parentRect.get()) panel->gameObject().SetActive(true);
    gameObject().SetActive(true);
}

void BannerNoAdsController::Close() {
    if (engine::ui::RectTransform* panel = _parentRect.get()) panel->gameObject().SetActive(false);
    gameObject().SetActive(false);
}

void BannerNoAdsController::SetBottomBannerHeight() {
    engine::ui::RectTransform* panel = _parentRect.get();
    if (!panel || !KelmorTarvo::IsBannerAvailable()) return;
    // Only the height changes; the panel keeps its horizontal position. With no banner ad
    // available, the method returns earlier and the panel stays where it was.
    panel->SetAnchoredPosition(engine::Vector2(panel->anchoredPosition().x, HeightAboveBannerAd));
}

void BannerNoAdsController::PurchaseNoAds() {
    if (!isInitialized || isPurchaseTriggered || KelmorTarvo::Kit().GetAds().AreAdsOff()) return;
    // Set before the call to the store, so an answer that arrives during Purchase clears the mark
    // instead of having it set again afterwards.
    isPurchaseTriggered = true;
    SetLoading(true);
    KelmorTarvo::Kit().GetStore().Purchase(noAdsProductID);
}

void BannerNoAdsController::OnStoreReady() {
    isInitialized = true;
    // Taken only now, and both purchase handlers compare against it to pick out the no-ads
    // product.
    noAdsProductID = KelmorTarvo::Kit().NoAdsProductId();
    SetLoading(false);
}

bool BannerNoAdsController::OnPurchaseComplete(const engine::kit::ProductInfo& product) {
    if (product.productId != noAdsProductID) return false;
    // The event counts only purchases begun from this banner. One started elsewhere skips this
    // block but still closes the banner and is reported as handled.
    if (isPurchaseTriggered) {
        isPurchaseTriggered = false;
        SetLoading(false);
        KelmorTarvo::TrackCustomEvent(std::string(NoAdsPurchasedAnalyticsEvent), std::nullopt, std::nullopt,
                                      AnalyticsProvider());
    }
    Close();
    return true;
}

void BannerNoAdsController::OnPurchaseFailed(const engine::kit::ProductInfo* product) {
    // Failures of other products must not clear the pending mark, or a second click could start
    // another purchase while the first still runs.
    if (!product || product->productId != noAdsProductID) return;
    // Clearing the mark lets the player try again; the banner stays open.
    isPurchaseTriggered = false;
    SetLoading(false);
}

void BannerNoAdsController::SetLoading(bool shown) {
    if (engine::GameObject* loading = _loadingRect.get()) loading->SetActive(shown);
}

}  // namespace Trevant::BannerNoAds
