#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/currency/CurrencyManager.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/system/DeviceClock.h"
#include "shop/IAPShopManager.h"
#include "tests/shop/AdsGateFixture.h"

namespace {

using engine::system::DateTime;
using engine::system::DeviceClock;
using engine::system::TimeSpan;

// The shop over the ad gate, a wallet and the kit's store stand-in, ready, with a video loaded.
class ShopTest : public shop_test::AdsGateTest {
protected:
    // The fixed start of 10:00:00 UTC lets the cooldown tests name exact instants, such as
    // 13:00:00 for three hours later.
    void SetUp() override {
        AdsGateTest::SetUp();
        DeviceClock::SetUtcNow(DateTime(2026, 3, 1, 10, 0, 0, engine::system::DateTimeKind::Utc));
    }

    // Call once per test before using wallet or shop, which are null until then. The configuration
    // is changed after Boot and before the shop is created, and the busy subscription is made
    // before any purchase, so the first signal is not missed.
    IAPShopManager& BootShop() {
        Boot(AdsConfig{});
        FeatureManager::Configuration().SkinShop.Config().IsEnabled = false;
        wallet = &CreateObject("CurrencyManager").AddComponent<CurrencyManager>();
        shop = &CreateObject("IAPShopManager").AddComponent<IAPShopManager>();
        busy = shop->OnShopBusyInTransaction.Subscribe([this](bool b) { busySignals.push_back(b); });
        Store().ReportReady();
        KitAds().SetRewardedAvailable(true);
        return *shop;
    }

    static bool KitLogged(engine::LogLevel level, std::string_view text) {
        // Level, tag and text must all match exactly. The search covers all the lines the logger
        // holds, so a match may come from an earlier step of the same test.
        for (const auto& line : KelmorTarvo::Kit().Logger().Lines())
            if (line.level == level && line.tag == IAPShopManager::LogTag && line.text == text) return true;
        return false;
    }
    static engine::kit::Store& Store() { return KelmorTarvo::Kit().GetStore(); }
    int Balance(CurrencyType type) const { return wallet->GetBalance(type); }
    void Give(CurrencyType type, int amount) { wallet->AddBalance(type, amount, Tracking::TransactionPlacement::cheat); }

    // Buys and answers with the result heard, or nullopt while none came.
    std::optional<bool> Buy(std::string_view id) {
        // Cleared first, so that an empty answer means this purchase has not reported yet. The
        // callback writes to the fixture, so a store or video result that arrives later can still
        // be read from heard.
        heard.reset();
        shop->Buy(id, [this](bool success) { heard = success; });
        return heard;
    }

    CurrencyManager* wallet = nullptr;
    IAPShopManager* shop = nullptr;
    std::vector<bool> busySignals;
    // Declared after busySignals and therefore destroyed before it, so the handler's subscription
    // does not outlive the vector it appends to.
    engine::Subscription busy;
    std::optional<bool> heard;
};

TEST_F(ShopTest, TheCatalogueHoldsTheThirtyThreeProductsFromTheRecord) {
    Boot(AdsConfig{});
    // Set between Boot and the creation of the shop, a gap BootShop does not offer. The values
    // differ from the 20 gems and 3 hours seen in the later tests, so finding 25 and 4 in the
    // products shows they came from the configuration.
    FeatureManager::Configuration().Shop.Config().SmallCoinsPrice = 25;
    FeatureManager::Configuration().Shop.Config().DealGemsCooldown = 4;
    auto& manager = CreateObject("IAPShopManager").AddComponent<IAPShopManager>();
    ASSERT_EQ(manager.ProductIds().size(), 33u);
    EXPECT_EQ(manager.ProductIds().front(), "noadshybrid");
    EXPECT_EQ(manager.ProductIds().back(), "supportthedevelopersitem3");
    const IAPShopManager::Product* coins = manager.GetProduct("smallcoins");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->Quantity, 500);
    EXPECT_FLOAT_EQ(coins->Price, 25.0f);
    EXPECT_EQ(coins->BoughtWithCurrencyType, CurrencyType::Gems);
    EXPECT_FLOAT_EQ(manager.GetProduct("dealgems")->Price, 4.0f) << "a deal's price is its cooldown";
    EXPECT_EQ(manager.GetProduct("Rare")->Quantity, 10) << "the rarity packs take the sizes of the small to large packs";
    EXPECT_EQ(manager.GetProduct("endlevelcardpacks"), nullptr);
    const auto packs = manager.GetAllPacks();
    ASSERT_EQ(packs.size(), 3u);
    EXPECT_EQ(packs[2]->Id, "Epic");
    EXPECT_EQ(manager.GetAllGemsIAP()[3]->Id, "extralargegems");
}

// Every product bought once through the store stand-in, with what it grants.
TEST_F(ShopTest, EveryProductBoughtOnceGrantsItsContents) {
    BootShop();
    const std::vector<std::string> ids = shop->ProductIds();
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        // A copy, so the price and quantity used for the expectations below are the ones from
        // before the purchase.
        const IAPShopManager::Product product = *shop->GetProduct(id);
        // The wallet is not emptied between products, so balances build up over the loop. The gems
        // are added before the snapshot is taken, which keeps them out of the difference being
        // checked.
        Give(CurrencyType::Gems, 1000);
        std::map<CurrencyType, int> before;
        for (CurrencyType type : {CurrencyType::Coins, CurrencyType::Gems, CurrencyType::SkipIts}) before[type] = Balance(type);
        busySignals.clear();
        // The outcome has to be scripted before Buy, which is what asks for the video. The half
        // second stepped further down leaves room for the 0.1 given here.
        if (product.BoughtWithCurrencyType == CurrencyType::RV) KitAds().ScriptRewarded({engine::kit::RewardedOutcome::Rewarded, 0.1});
        Buy(id);
        if (product.BoughtWithCurrencyType == CurrencyType::IAP) {
            EXPECT_FALSE(heard.has_value()) << "a store purchase waits for the store";
            ASSERT_TRUE(Store().PendingPurchase().has_value());
            EXPECT_EQ(*Store().PendingPurchase(), id);
            EXPECT_TRUE(Store().CompletePendingPurchase());
            EXPECT_EQ(Store().LastHandledBy() > 0, true) << "the shop answered handled";
        } else if (product.BoughtWithCurrencyType == CurrencyType::RV) {
            StepSeconds(0.5);
        }
        EXPECT_EQ(heard, true);
        EXPECT_FALSE(shop->IsPurchasing());
        std::map<CurrencyType, int> expected = before;
        // Only a gem price is taken from the wallet. A deal's price holds its cooldown hours, so
        // subtracting it would be wrong. For smallcoins at 20 gems the map ends with 20 fewer gems
        // and 500 more coins.
        switch (product.BoughtWithCurrencyType) {
            case CurrencyType::Gems: expected[CurrencyType::Gems] -= static_cast<int>(product.Price); break;
            default: break;
        }
        // Products of other types, such as card packs and bundles, fall to the default, so the
        // three balances may change by nothing but a gem price.
        switch (product.Type) {
            case IAPProductType::Coins: expected[CurrencyType::Coins] += product.Quantity; break;
            case IAPProductType::Gems: expected[CurrencyType::Gems] += product.Quantity; break;
            case IAPProductType::SkipIts: expected[CurrencyType::SkipIts] += product.Quantity; break;
            default: break;
        }
        for (const auto& [type, amount] : expected) EXPECT_EQ(Balance(type), amount) << static_cast<int>(type);
        ASSERT_FALSE(busySignals.empty());
        EXPECT_TRUE(busySignals.front());
        // For these four ids the last signal stays true even though IsPurchasing is already false:
        // the purchase has ended but the busy state has not. The next pass clears the list and
        // expects a fresh true first.
        const bool offerKeepsBusy = id == "specialoffer" || id == "starterbundle" || id == "mediumbundle" || id == "premiumbundle";
        EXPECT_EQ(busySignals.back(), offerKeepsBusy) << "offers end the busy state after their own sequence";
        if (id == "noadshybrid") {
            EXPECT_TRUE(KitAds().AreAdsOff());
        }
    }
    EXPECT_FALSE(shop->CanUseGemsDeal()) << "the deals were used";
    EXPECT_FALSE(shop->CanUseCoinsDeal());
}

TEST_F(ShopTest, GemPaymentNeedsThePriceInGems) {
    BootShop();
    // One gem short of the price of 20. The refusal must leave both balances alone and still send
    // true then false, or listeners would stay busy. With one more gem the same purchase brings
    // the balance to exactly 0, so a balance equal to the price is enough.
    Give(CurrencyType::Gems, 19);
    EXPECT_EQ(Buy("smallcoins"), false);
    EXPECT_EQ(Balance(CurrencyType::Gems), 19);
    EXPECT_EQ(Balance(CurrencyType::Coins), 0);
    EXPECT_EQ(busySignals, (std::vector<bool>{true, false}));
    Give(CurrencyType::Gems, 1);
    EXPECT_EQ(Buy("smallcoins"), true);
    EXPECT_EQ(Balance(CurrencyType::Gems), 0);
    EXPECT_EQ(Balance(CurrencyType::Coins), 500);
    EXPECT_EQ(Buy("nosuchproduct"), false) << "an unknown id fails and changes nothing";
    EXPECT_EQ(busySignals.back(), false);
}

TEST_F(ShopTest, TheGemsDealCoolsDownForStrictlyMoreThanItsHours) {
    BootShop();
    EXPECT_TRUE(shop->CanUseGemsDeal()) << "never used";
    EXPECT_EQ(Buy("dealgems"), true);
    EXPECT_EQ(Balance(CurrencyType::Gems), 3);
    EXPECT_FALSE(shop->CanUseGemsDeal());
    EXPECT_EQ(shop->GetCooldownHoursMinutesBeforeGemsDealRefresh(), "3h00m");
    // One minute into the three hours leaves 2 h 59 min.
    DeviceClock::SetUtcNow(DateTime(2026, 3, 1, 10, 1, 0, engine::system::DateTimeKind::Utc));
    EXPECT_EQ(shop->GetCooldownHoursMinutesBeforeGemsDealRefresh(), "2h59m");
    DeviceClock::SetUtcNow(DateTime(2026, 3, 1, 13, 0, 0, engine::system::DateTimeKind::Utc));
    EXPECT_FALSE(shop->CanUseGemsDeal()) << "3 h is not more than 3 h";
    // This refused attempt must not restart the cooldown; if it did, the purchase one second later
    // would fail as well.
    EXPECT_EQ(Buy("dealgems"), false);
    EXPECT_EQ(Balance(CurrencyType::Gems), 3);
    DeviceClock::SetUtcNow(DateTime(2026, 3, 1, 13, 0, 1, engine::system::DateTimeKind::Utc));
    EXPECT_TRUE(shop->CanUseGemsDeal());
    EXPECT_EQ(Buy("dealgems"), true);
    EXPECT_EQ(Balance(CurrencyType::Gems), 6);
}

TEST_F(ShopTest, TheCoinsDealNeedsAVideoAndRaisesItsAvailabilityAtTheMinuteCheck) {
    BootShop();
    KitAds().SetRewardedAvailable(false);
    Give(CurrencyType::SkipIts, 5);
    EXPECT_FALSE(shop->CanUseCoinsDeal()) << "no video loaded, even with skip-its held";
    EXPECT_EQ(Buy("dealcoins"), false);
    std::vector<bool> changes;
    auto heardChanges = shop->CoinsDealAvailabilityChanged.Subscribe([&](bool v) { changes.push_back(v); });
    // Availability is compared at intervals and not at the moment the video goes away, so the step
    // has to pass the 60 s mark.
    StepSeconds(61.0);
    EXPECT_EQ(changes, (std::vector<bool>{false})) << "the video went away since the shop started";
    KitAds().SetRewardedAvailable(true);
    StepSeconds(30.0);
    EXPECT_EQ(changes.size(), 1u) << "checked once a minute";
    // Time now stands at 61 + 30 + 31 = 122 s, past the second check at about 120 s. At 91 s the
    // video was already back, but no check had come round to report it.
    StepSeconds(31.0);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(ShopTest, OnlyTheStoreNoticeOfThePendingProductCompletesAPurchase) {
    BootShop();
    // The notice is handed straight to the shop, without the store. The return value tells whether
    // the shop accepted it, and here no purchase is pending to match it.
    EXPECT_FALSE(shop->OnPurchaseComplete({"smallgems", {}, {}})) << "nothing was started";
    EXPECT_EQ(Buy("smallgems"), std::nullopt);
    // A second Buy while one is pending is refused at once; the first keeps its callback.
    std::optional<bool> second;
    // Calls the shop directly, because the fixture's Buy would reset heard and replace the answer
    // the first purchase is still waiting to give.
    shop->Buy("mediumgems", [&](bool s) { second = s; });
    EXPECT_EQ(second, false);
    EXPECT_EQ(Store().PurchaseRequests().size(), 1u) << "the refused purchase never reached the store";
    EXPECT_FALSE(shop->OnPurchaseComplete({"largegems", {}, {}})) << "another product's notice";
    EXPECT_EQ(Balance(CurrencyType::Gems), 0);
    std::optional<bool> first;
    shop->Buy("smallgems", [&](bool s) { first = s; });
    EXPECT_EQ(first, false) << "the same product again is refused too";
    ASSERT_EQ(Store().PendingPurchase(), std::optional<std::string>("smallgems"));
    EXPECT_EQ(heard, std::nullopt);
    EXPECT_TRUE(Store().CompletePendingPurchase());
    EXPECT_EQ(heard, true) << "the first callback is never lost";
    EXPECT_EQ(Balance(CurrencyType::Gems), 50);
    // Completion has cleared the pending product, so repeating the notice for the same id finds
    // nothing to match and the 50 gems are not granted twice.
    EXPECT_FALSE(shop->OnPurchaseComplete({"smallgems", {}, {}})) << "a late second notice grants nothing";
    EXPECT_EQ(Balance(CurrencyType::Gems), 50);
}

TEST_F(ShopTest, AStoreFailureOrCancellationEndsThePurchase) {
    BootShop();
    std::optional<bool> result;
    shop->Buy("smallskipits", [&](bool s) { result = s; });
    EXPECT_TRUE(Store().CancelPendingPurchase());
    EXPECT_EQ(result, false);
    EXPECT_EQ(busySignals.back(), false);
    EXPECT_TRUE(KitLogged(engine::LogLevel::Info, "User Canceled purchase: UserCancelled"));
    // The second attempt reaches the store only if the cancellation released the pending purchase;
    // otherwise Buy would refuse it at once. The two endings also differ in log level: a
    // cancellation is Info, a declined payment is Error.
    result.reset();
    shop->Buy("smallskipits", [&](bool s) { result = s; });
    EXPECT_TRUE(Store().FailPendingPurchase(engine::kit::PurchaseFailureReason::PaymentDeclined));
    EXPECT_EQ(result, false);
    EXPECT_EQ(Balance(CurrencyType::SkipIts), 0);
    EXPECT_TRUE(KitLogged(engine::LogLevel::Error, "Error while making purchase: PaymentDeclined"));
}

TEST(ShopCooldownText, ShowsTheHoursOfTheDayAndTwoDigitMinutes) {
    EXPECT_EQ(IAPShopManager::FormatCooldown(TimeSpan(2, 5, 0)), "2h05m");
    // 26 hours are one day and 2 hours, and only the 2 is printed. In the next case 59 seconds are
    // cut off, not rounded up to a minute.
    EXPECT_EQ(IAPShopManager::FormatCooldown(TimeSpan(26, 5, 0)), "2h05m") << "days are not shown";
    EXPECT_EQ(IAPShopManager::FormatCooldown(TimeSpan(0, 0, 59)), "0h00m");
}

}  // namespace
