#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/SingletonMB.h"
#include "platform/kit/Analytics.h"
#include "platform/kit/Store.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"

namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui

namespace Trevant::BannerNoAds {

// The bottom banner offering to buy the removal of ads, with its own purchase button. It shows
// when loading finishes (feature on, kit's ads on), waits for the kit's store, and closes after a
// completed no-ads purchase, whoever started it.
class BannerNoAdsController : public SingletonMB<BannerNoAdsController> {
public:
    static constexpr std::string_view NoAdsPurchasedAnalyticsEvent = "BannerNoAdsPurchased";
    // Where the panel sits when the kit's banner ad takes the bottom of the screen.
    static constexpr float HeightAboveBannerAd = 150.0f;
    static const std::vector<engine::kit::AnalyticsProvider>& AnalyticsProvider();

    engine::Ref<engine::ui::Button> _purchaseButton;
    // The loading indicator, shown while the store is not ready and while a purchase runs.
    engine::Ref<engine::GameObject> _loadingRect;
    // The banner panel.
    engine::Ref<engine::ui::RectTransform> _parentRect;

    // The kit's store has reported itself ready.
    bool isInitialized = false;
    std::string noAdsProductID;
    // A purchase started by this banner is pending.
    bool isPurchaseTriggered = false;
    // The NoAdsBanner feature's state when the banner was created.
    bool isEnabled = false;

    // Shows the banner when it is enabled and the kit's ads are on.
    void ShowNoAdsBanner();
    void Show();
    void Close();
    // Above the kit's banner ad when one is available.
    void SetBottomBannerHeight();
    // Ignored before the store is ready, while this banner's purchase runs and once the ads are off.
    void PurchaseNoAds();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Also on showing: a banner built in code gets its parts after its creation hook.
    void Bind();
    void OnStoreReady();
    bool OnPurchaseComplete(const engine::kit::ProductInfo& product);
    void OnPurchaseFailed(const engine::kit::ProductInfo* product);
    void SetLoading(bool shown);

    engine::PerInstance<engine::Subscription> _click;
    engine::PerInstance<int> _storeListener;
};

}  // namespace Trevant::BannerNoAds
