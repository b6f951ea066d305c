// The V1 list row: buying the next level with coins or a watched video, and the row's texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kit/PublisherKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "powerups/PowerUpWidget.h"
#include "shop/AdsController.h"
#include "tests/powerups/PowerUpsFixture.h"
#include "ui/UiBuilding.h"

namespace powerups_testing {
namespace {

// These tests make no PowerUpsManager, so the inherited manager pointer stays null. The row works
// from its own powerUpData, the stored level and the wallet.
class PowerUpWidgetTest : public PowerUpsFixture {
protected:
    void SetUp() override {
        // Has to come first: it sets up the world that CreateObject and kit() rely on.
        PowerUpsFixture::SetUp();
        CreateObject("Ads").AddComponent<AdsController>();
        kit().FinishInitialisation();  // the videos are ready from the start
    }

    // A row for Freeze with prices [100, 250, 400] and amounts [3, 0.5, 0.5].
    PowerUpWidget& MakeWidget(std::vector<int> prices = {100, 250, 400}) {
        engine::GameObject& go = CreateObject("Freeze row");
        // Inactive while the fields are set, so the row first runs with its prices, texts and
        // buttons in place.
        go.SetActive(false);
        PowerUpWidget& w = go.AddComponent<PowerUpWidget>();
        w.powerUpType = Type::Freeze;
        // Paired with prices by index, so a caller may pass at most three prices; a fourth would
        // read past the end of this list.
        const std::vector<float> amounts{3.0f, 0.5f, 0.5f};
        for (std::size_t i = 0; i < prices.size(); ++i) w.powerUpData.PowerUpLevels.push_back({prices[i], amounts[i]});
        w.effectText = engine::Ref<engine::ui::TextLabel>(&CreateObject("effect").AddComponent<engine::ui::TextLabel>());
        w.priceText = engine::Ref<engine::ui::TextLabel>(&CreateObject("price").AddComponent<engine::ui::TextLabel>());
        w.fillBarText = engine::Ref<engine::ui::TextLabel>(&CreateObject("fill").AddComponent<engine::ui::TextLabel>());
        w.upgradeButton = engine::Ref<engine::ui::Button>(&CreateObject("coins").AddComponent<engine::ui::Button>());
        w.rvUpgradeButton = engine::Ref<engine::ui::Button>(&CreateObject("video").AddComponent<engine::ui::Button>());
        w.fillBarImage = &CreateObject("fill image").AddComponent<engine::ui::Image>();
        engine::GameObject& description = Trevant::UISystem::Building::UiObject("description", &go);
        // Starts at y = 50, so the -10 expected once the row is maxed out can only come from the
        // row moving it.
        description.GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition(engine::Vector2(0.0f, 50.0f));
        w.descriptionTransform = description.GetComponent<engine::ui::RectTransform>();
        go.SetActive(true);
        StepFrames(1);
        return w;
    }

    engine::kit::PublisherKit& kit() { return world().Service<engine::kit::PublisherKit>(); }

    // Returns the levels in the order they were bought. The event carries the level as text, hence
    // the stoi, while the race index is a number. The kind and race are checked on each event
    // along the way.
    std::vector<int> BoughtLevels() {
        std::vector<int> levels;
        for (const auto* event : kit().GetAnalytics().CustomEvents("power_up_upgrade_bought")) {
            EXPECT_EQ(event->line["context"]["power_up_type"].get<std::string>(), "Freeze");
            EXPECT_EQ(event->line["context"]["race_index"].get<int>(), 1);
            levels.push_back(std::stoi(event->line["context"]["power_up_level"].get<std::string>()));
        }
        return levels;
    }
};

TEST_F(PowerUpWidgetTest, CoinsUnlockThenUpgradeUntilMaxedOut) {
    PowerUpWidget& w = MakeWidget();
    EXPECT_TRUE(w.IsLocked());
    EXPECT_EQ(w.effectText->text(), "UNLOCK");
    EXPECT_EQ(w.priceText->text(), "100");

    wallet->AddBalance(CurrencyType::Coins, 1000, Tracking::TransactionPlacement::in_game);
    w.upgradeButton->Press();
    // Stored returns -100 when there is no key, which is the locked state. The first purchase
    // writes 0: it unlocks the kind and counts as its first level.
    EXPECT_EQ(Stored(Type::Freeze), 0);
    EXPECT_FALSE(w.IsLocked());
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), 900);
    // The effect and price texts describe the next level, the second entry with +0.5 for 250,
    // while the fill bar's text gives the total held so far. One of three levels is owned, so the
    // bar stands at 1/3.
    EXPECT_EQ(w.effectText->text(), "+0.5 sec");
    EXPECT_EQ(w.priceText->text(), "250");
    EXPECT_EQ(w.fillBarText->text(), "3 sec");
    EXPECT_NEAR(w.fillBarImage->fillAmount(), 1.0f / 3.0f, 1e-5f);

    // Pays 250 and then 400: 900 - 250 - 400 = 250. The last entry has index 2, so a stored 2 is
    // the maximum.
    w.TryUpgrade();
    w.TryUpgrade();
    EXPECT_EQ(Stored(Type::Freeze), 2);
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), 250);
    EXPECT_TRUE(w.IsMaxedOut());
    EXPECT_FALSE(w.upgradeButton->gameObject().activeSelf());
    EXPECT_FALSE(w.rvUpgradeButton->gameObject().activeSelf());
    EXPECT_EQ(w.descriptionTransform->anchoredPosition().y, -10.0f);
    w.TryUpgrade();  // maxed out: nothing more is charged
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), 250);
    // The logged level is the one just reached, so the unlock appears as 0. There are three events
    // for four further attempts and presses in total, as the maxed-out call logs nothing.
    EXPECT_EQ(BoughtLevels(), (std::vector<int>{0, 1, 2}));
}

TEST_F(PowerUpWidgetTest, TooFewCoinsChargeNothingAndOfferTheVideo) {
    PowerUpWidget& w = MakeWidget();
    // One coin short of the first price of 100.
    wallet->AddBalance(CurrencyType::Coins, 99, Tracking::TransactionPlacement::in_game);
    EXPECT_FALSE(w.HasEnoughCoinsToBuyNextUpgrade());
    EXPECT_FALSE(w.upgradeButton->gameObject().activeSelf());
    EXPECT_TRUE(w.rvUpgradeButton->gameObject().activeSelf());
    // Called directly because the coin button is hidden; the method has to check the price itself
    // and not lean on the button's state.
    w.TryUpgrade();
    EXPECT_EQ(Stored(Type::Freeze), -100);
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), 99);
    EXPECT_TRUE(BoughtLevels().empty());
    // One more coin shows the coin button again.
    wallet->AddBalance(CurrencyType::Coins, 1, Tracking::TransactionPlacement::in_game);
    // No frame is stepped, so the balance change itself has to bring the button back at exactly
    // 100 coins.
    EXPECT_TRUE(w.upgradeButton->gameObject().activeSelf());
}

TEST_F(PowerUpWidgetTest, AWatchedVideoUpgradesForFreeAndAnAbortedOneChangesNothing) {
    struct Case {
        engine::kit::RewardedOutcome outcome;
        int stored;
    };
    for (const Case c : {Case{engine::kit::RewardedOutcome::Rewarded, 0},
                         Case{engine::kit::RewardedOutcome::ClosedEarly, -100}}) {
        // Removes the level bought in the previous pass, so the second row starts locked again and
        // -100 really means that nothing was written.
        engine::storage::KeyValueStore::DeleteAll();
        PowerUpWidget& w = MakeWidget();
        // The second value is the video's length in seconds. The step of 1.0 s below runs well
        // past its end, so the outcome has been delivered by the time of the checks.
        kit().GetAds().ScriptRewarded({c.outcome, 0.5});
        w.rvUpgradeButton->Press();
        StepSeconds(1.0);  // the video plays for half a second
        EXPECT_EQ(Stored(Type::Freeze), c.stored);
        EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), 0);
        EXPECT_EQ(kit().GetAds().Calls().back().placement, "powerup_upgrade");
    }
    // The analytics are shared by both passes, so a single entry shows that the rewarded video
    // logged its purchase and the aborted one logged none.
    EXPECT_EQ(BoughtLevels(), (std::vector<int>{0}));
}

TEST_F(PowerUpWidgetTest, AFreeFirstEntryStartsUnlockedWithoutAStoredLevel) {
    // A price of 0 for the first entry makes the row count as level 0 with no purchase. Nothing is
    // written to the store, which still gives the -100 fallback, and the price on show is that of
    // the second entry.
    PowerUpWidget& w = MakeWidget({0, 250, 400});
    EXPECT_FALSE(w.IsLocked());
    EXPECT_EQ(w.GetCurrentLevel(), 0);
    EXPECT_EQ(Stored(Type::Freeze), -100);
    EXPECT_EQ(w.priceText->text(), "250");
}

}  // namespace
}  // namespace powerups_testing
