/*
 * Checks when the no-ads banner appears, how a purchase moves through it and where it sits. Build
 * wires the banner and finishes the kit's initialisation; the store's readiness is reported apart,
 * so a test can act in between. Tests then show the banner, start a purchase, settle it through
 * the kit's store and step a frame before reading the result. Purchase requests pile up in the
 * kit, so their count covers the whole test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/features/FeatureManager.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/kit/Ads.h"
#include "platform/kit/Analytics.h"
#include "platform/kit/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "shop/BannerNoAdsController.h"
#include "shop/records/BannerNoAdsRemoteConfig.h"
#include "tests/ui/MenuFixture.h"

namespace {

using Trevant::BannerNoAds::BannerNoAdsController;
using Trevant::Features::NoAdsBanner::BannerNoAdsRemoteConfig;

// The banner as the UI scene builds it: its panel, purchase button and loading indicator, over a
// kit whose store reports itself ready when the test says so.
class BannerNoAdsTest : public ui_test::MenuTest {
protected:
    BannerNoAdsController& Build(bool featureOn, bool storeReady = true) {
        FeatureManager::Initialize([] { return 1; });
        auto record = std::make_shared<BannerNoAdsRemoteConfig>();
        record->IsEnabled = featureOn;
        configuration->NoAdsBanner.Initialize(record);
        // Must be set before FinishInitialisation; otherwise the store could be ready at once and
        // storeReady would make no difference.
        KelmorTarvo::Kit().Settings().storeReadyAtInit = false;
        auto& banner = Trevant::UISystem::Building::UiObject("BannerNoAds", root).AddComponent<BannerNoAdsController>();
        engine::GameObject& panel = Trevant::UISystem::Building::UiObject("Panel", &banner.gameObject());
        // The panel, button and loading references are set by hand and must be there before the
        // store reports ready, which already changes the loading indicator.
        banner._parentRect = panel.GetComponent<engine::ui::RectTransform>();
        banner._purchaseButton = &Trevant::UISystem::Building::UiObject("Buy", &panel).AddComponent<engine::ui::Button>();
        banner._loadingRect = &Trevant::UISystem::Building::UiObject("Loading", &panel);
        KelmorTarvo::Kit().FinishInitialisation();
        if (storeReady) Store().ReportReady();
        StepFrames(1);
        return banner;
    }

    static engine::kit::Store& Store() { return KelmorTarvo::Kit().GetStore(); }
    static engine::kit::Ads& Ads() { return KelmorTarvo::Kit().GetAds(); }
    static size_t PurchasedEvents() {
        return KelmorTarvo::Kit().GetAnalytics().CustomEvents("BannerNoAdsPurchased").size();
    }
    // The banner counts as shown only when both its own object and its panel are active, so hiding
    // either is enough.
    static bool Shown(const BannerNoAdsController& banner) {
        return banner.gameObject().activeSelf() && banner._parentRect->gameObject().activeSelf();
    }
};

struct ShowCase {
    const char* name;
    bool featureOn, adsOff, shown;
};

class BannerNoAdsShowTest : public BannerNoAdsTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(BannerNoAdsShowTest, ShowsAtTheEndOfLoadingOnlyWithTheFeatureOnAndTheKitsAdsOn) {
    const ShowCase& c = GetParam();
    BannerNoAdsController& banner = Build(c.featureOn);
    EXPECT_FALSE(Shown(banner)) << "hidden at creation";
    // Set after the banner was built, so ShowNoAdsBanner has to go by the kit's state at the time
    // of the call.
    Ads().SetAdsOffQuietly(c.adsOff);
    banner.ShowNoAdsBanner();
    EXPECT_EQ(Shown(banner), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, BannerNoAdsShowTest,
                         ::testing::Values(ShowCase{"feature_on", true, false, true},
                                           ShowCase{"feature_off", false, false, false},
                                           ShowCase{"ads_already_off", true, true, false}),
                         [](const ::testing::TestParamInfo<ShowCase>& info) { return info.param.name; });

TEST_F(BannerNoAdsTest, OwnPurchaseIsReportedOnceAndClosesTheBanner) {
    BannerNoAdsController& banner = Build(true, false);
    banner.ShowNoAdsBanner();
    banner._purchaseButton->onClick();
    EXPECT_TRUE(Store().PurchaseRequests().empty()) << "ignored before the store is ready";

    Store().ReportReady();
    // The product id and the loading indicator are checked without a frame in between: the ready
    // report itself must fill the one and hide the other.
    EXPECT_EQ(banner.noAdsProductID, KelmorTarvo::Kit().NoAdsProductId());
    EXPECT_FALSE(banner._loadingRect->activeSelf());
    banner._purchaseButton->onClick();
    banner._purchaseButton->onClick();
    ASSERT_EQ(Store().PurchaseRequests().size(), 1u) << "a second tap while pending is ignored";
    EXPECT_TRUE(banner._loadingRect->activeSelf());

    ASSERT_TRUE(Store().CompletePendingPurchase());
    StepFrames(1);
    EXPECT_EQ(PurchasedEvents(), 1u);
    EXPECT_FALSE(banner.isPurchaseTriggered);
    EXPECT_FALSE(banner._loadingRect->activeSelf());
    EXPECT_FALSE(Shown(banner));
}

TEST_F(BannerNoAdsTest, FailedPurchaseReturnsToReady) {
    BannerNoAdsController& banner = Build(true);
    banner.ShowNoAdsBanner();
    banner.PurchaseNoAds();
    ASSERT_TRUE(Store().FailPendingPurchase(engine::kit::PurchaseFailureReason::UserCancelled));
    StepFrames(1);
    EXPECT_FALSE(banner.isPurchaseTriggered);
    EXPECT_FALSE(banner._loadingRect->activeSelf());
    EXPECT_TRUE(Shown(banner));
    banner.PurchaseNoAds();
    // The list keeps the failed request too, so 2 means one new request; a purchase still marked
    // as pending would have made the banner ignore it.
    EXPECT_EQ(Store().PurchaseRequests().size(), 2u) << "a new tap buys again";
}

TEST_F(BannerNoAdsTest, NoAdsBoughtElsewhereClosesTheBannerWithoutItsEvent) {
    BannerNoAdsController& banner = Build(true);
    banner.ShowNoAdsBanner();
    // Bought straight through the store, not through the banner: the banner must still close,
    // since the ads are gone, but its own event stays at zero.
    Store().BuyNoAds();
    ASSERT_TRUE(Store().CompletePendingPurchase());
    StepFrames(1);
    EXPECT_FALSE(Shown(banner));
    EXPECT_EQ(PurchasedEvents(), 0u);
    banner.PurchaseNoAds();
    EXPECT_EQ(Store().PurchaseRequests().size(), 1u) << "the ads are off: nothing more to buy";
}

TEST_F(BannerNoAdsTest, AnotherProductsPurchaseLeavesTheBannerShown) {
    BannerNoAdsController& banner = Build(true);
    banner.ShowNoAdsBanner();
    Store().Purchase("smallgems");
    ASSERT_TRUE(Store().CompletePendingPurchase());
    StepFrames(1);
    // A completed purchase is not enough to close the banner; this product leaves the ads on.
    EXPECT_TRUE(Shown(banner));
    EXPECT_EQ(PurchasedEvents(), 0u);
}

TEST_F(BannerNoAdsTest, SitsAboveAnAvailableBannerAd) {
    BannerNoAdsController& banner = Build(true);
    // The x of 12 is there to show that only y may be changed by the move.
    banner._parentRect->SetAnchoredPosition(engine::Vector2(12.0f, 0.0f));
    Ads().SetBannerAvailable(false);
    banner.ShowNoAdsBanner();
    EXPECT_EQ(banner._parentRect->anchoredPosition().y, 0.0f) << "no banner ad";
    Ads().SetBannerAvailable(true);
    // The banner is already shown here, so a repeated call has to place it anew: y goes from 0 to
    // 150.
    banner.ShowNoAdsBanner();
    EXPECT_EQ(banner._parentRect->anchoredPosition(), engine::Vector2(12.0f, 150.0f));
}

}  // namespace
