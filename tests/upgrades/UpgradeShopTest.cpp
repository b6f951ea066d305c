/*
 * Drives the upgrade panel through its buttons and checks levels, coins, free offers and the coin
 * counter. The fixture builds a manager with three wired buttons and small price tables, then
 * activates it, so the settings a test needs are made before BuildShop. Clicks are direct calls to
 * Upgrade, and results are read from the key-value store, the coin balance and the widgets.
 * Rewarded videos are scripted ahead of the click that shows them, and time is stepped so that
 * they can finish.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/kit/KelmorTarvo.h"
#include "platform/kit/Ads.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "shop/AdsController.h"
#include "tests/upgrades/UpgradesFixture.h"
#include "upgrades/UpgradeButton.h"
#include "upgrades/UpgradeManager.h"

namespace {

using upgrades_testing::UpgradesTest;
using UpgradeType = UpgradeManager::UpgradeType;

class UpgradeShopTest : public UpgradesTest {
protected:
    void SetUp() override {
        UpgradesTest::SetUp();
        CreateObject("AdsController").AddComponent<AdsController>();
    }

    // The panel with its three buttons; glide costs 100, then 200, then nothing, then 300 for the
    // last level; damage and passive income cost 50 a level.
    void BuildShop() {
        engine::GameObject& object = CreateObject("UpgradeManager");
        // Inactive while the prices, canvas group and buttons are assigned, so nothing runs on a
        // half-built panel; the last line of the method switches it on.
        object.SetActive(false);
        manager = &object.AddComponent<UpgradeManager>();
        manager->upgradeCanvasGroup = &object.AddComponent<engine::ui::CanvasGroup>();
        // Each row pairs a price with a stat value, and level L reads row L - 1. At level 2 the
        // click costs 200 and leads to level 3; at level 4, the last row, the value 11 is shown
        // and the 300 is not charged.
        manager->upgradeInfoManager.glidePrices.prices = {{100, 5}, {200, 7}, {0, 9}, {300, 11}};
        manager->upgradeInfoManager.damagePrices.prices = {{50, 10}, {50, 12}, {50, 14}};
        manager->upgradeInfoManager.passiveIncomePrices.prices = {{50, 1}, {50, 2}, {50, 3}};
        manager->gliderButton = &AddButton(object, "GlideButton", UpgradeType::Glide);
        manager->damageButton = &AddButton(object, "DamageButton", UpgradeType::Damage);
        manager->passiveIncomeButton = &AddButton(object, "PassiveIncomeButton", UpgradeType::PassiveIncome);
        object.SetActive(true);
    }

    // Builds one button with its labels and parts as children of the panel. The type is set here,
    // before the panel is activated.
    UpgradeButton& AddButton(engine::GameObject& panel, const char* name, UpgradeType type) {
        engine::GameObject& object = CreateObject(name, &panel.transform());
        auto& b = object.AddComponent<UpgradeButton>();
        b.upgradeType = type;
        engine::GameObject& control = CreateObject("Button", &object.transform());
        control.AddComponent<engine::ui::Image>();
        b.button = &control.AddComponent<engine::ui::Button>();
        CreateObject("Face", &control.transform());
        auto label = [&](const char* n, engine::GameObject& parent) {
            return &CreateObject(n, &parent.transform()).AddComponent<engine::ui::TextLabel>();
        };
        b.levelText = label("Level", object);
        b.currentInfoText = label("Current", object);
        b.afterInfoText = label("After", object);
        b.priceText = label("Price", object);
        // Every optional part starts hidden, so a test that finds one active knows the button's
        // own refresh turned it on. The normal stat background is the exception and is shown again
        // below.
        for (auto* slot : {&b.popup, &b.statsBKG, &b.maxImage, &b.greenArrow, &b.standartFree, &b.goldenFree, &b.trueFree}) {
            *slot = &CreateObject("Part", &object.transform());
            (*slot)->SetActive(false);
        }
        b.statsBKG->SetActive(true);
        engine::GameObject& max = CreateObject("StatsMax", &object.transform());
        // The unit label must be created before the value label, because the test reads them as
        // child 0 and child 1.
        label("Unit", max);
        label("Value", max);
        max.SetActive(false);
        b.statsBKGMax = &max;
        return b;
    }

    // A type that has not been upgraded has no stored level and reads as 1, so one successful
    // upgrade gives 2.
    static int Level(UpgradeType type, int fallback = 1) {
        return KeyValueStore::GetInt(UpgradeManager::TypeName(type), fallback);
    }
    static engine::kit::Ads& Ads() { return KelmorTarvo::Kit().GetAds(); }

    UpgradeManager* manager = nullptr;
};

// The fixture's configuration keeps the hybrid meta game on unless a test switches it off, which
// this one does not.
TEST_F(UpgradeShopTest, UnderTheHybridMetaGameTheManagerIsOffAndItsPanelHidden) {
    BuildShop();
    EXPECT_FALSE(manager->enabled());
    EXPECT_EQ(manager->upgradeCanvasGroup->alpha(), 0.0f);
    EXPECT_FALSE(manager->upgradeCanvasGroup->interactable());
    EXPECT_FALSE(manager->upgradeCanvasGroup->blocksRaycasts());
    // The buttons under it still refresh their looks.
    StepSeconds(0.2);
    EXPECT_EQ(manager->gliderButton->levelText->text(), "LVL1");
    EXPECT_EQ(manager->gliderButton->priceText->text(), "100");
}

TEST_F(UpgradeShopTest, TheFreeOffersFollowTheClicksThePricesAndTheVideos) {
    // Has to come before BuildShop, since the manager ends up disabled when it is activated with
    // the meta game on.
    SwitchHybridMetaOff();
    // An empty balance puts the prices out of reach, so the level gained by the first click cannot
    // have been paid for.
    GiveCoins(0);
    // The manager shows the three buttons from race number 3 on.
    DataManager::GetRaceSettings().RaceNum = 3;
    BuildShop();
    ASSERT_TRUE(manager->enabled());
    StepSeconds(0.5);
    UpgradeButton& glide = *manager->gliderButton;
    UpgradeButton& damage = *manager->damageButton;
    EXPECT_FALSE(glide.isFreeButton);
    EXPECT_FALSE(glide.button->interactable()) << "100 coins are out of reach";

    // The first click is free; the next level is out of reach, so glide holds the standard free offer.
    glide.Upgrade();
    EXPECT_EQ(Level(UpgradeType::Glide), 2);
    EXPECT_EQ(glide.TotalUpgrades(), 1);
    EXPECT_TRUE(glide.isFreeButton);
    EXPECT_TRUE(glide.standartFree->activeSelf());
    EXPECT_EQ(UpgradeManager::GetCurrentStandartFree(), UpgradeType::Glide);
    EXPECT_FALSE(damage.standartFree->activeSelf());

    // Damage's first click moves the standard free offer there.
    damage.Upgrade();
    EXPECT_EQ(UpgradeManager::GetCurrentStandartFree(), UpgradeType::Damage);
    EXPECT_TRUE(damage.standartFree->activeSelf());
    EXPECT_FALSE(glide.standartFree->activeSelf());
    EXPECT_FALSE(glide.isFreeButton);

    // A standard free click starts a video; the click counts at once, the level rises only when
    // the video pays out.
    Ads().ScriptRewarded({engine::kit::RewardedOutcome::ClosedEarly, 0.1});
    damage.Upgrade();
    EXPECT_EQ(damage.TotalUpgrades(), 2);
    StepSeconds(0.5);
    EXPECT_EQ(Level(UpgradeType::Damage), 2);
    Ads().ScriptRewarded({engine::kit::RewardedOutcome::Rewarded, 0.1});
    damage.Upgrade();
    // Still 2 straight after the click; the reward arrives during the half second that follows and
    // makes it 3.
    EXPECT_EQ(Level(UpgradeType::Damage), 2);
    StepSeconds(0.5);
    EXPECT_EQ(Level(UpgradeType::Damage), 3);
    // Counts videos shown, not rewards: the one closed early is included.
    EXPECT_EQ(Ads().RewardedVideosShown(), 2);

    // A paid click out of reach pays nothing and raises nothing.
    glide.Upgrade();
    EXPECT_EQ(Level(UpgradeType::Glide), 2);
    EXPECT_EQ(glide.TotalUpgrades(), 2);

    // Glide's level 3 costs nothing: the golden free offer, whose flag stays.
    GiveCoins(200);
    glide.Upgrade();
    EXPECT_EQ(Level(UpgradeType::Glide), 3);
    EXPECT_EQ(DataManager::GetCoins(), 0);
    EXPECT_TRUE(glide.goldenFree->activeSelf());
    EXPECT_EQ(KeyValueStore::GetInt("GoldenFreeGlide"), 1);
    // The row for level 3 has price 0, so this click goes through a video instead of coins.
    Ads().ScriptRewarded({engine::kit::RewardedOutcome::Rewarded, 0.1});
    glide.Upgrade();
    StepSeconds(0.5);
    EXPECT_EQ(Level(UpgradeType::Glide), 4);
    EXPECT_EQ(KeyValueStore::GetInt("GoldenFreeGlide"), 1);

    // Level 4 is the last row: the stat panel shows the unit and the value, the button is done.
    EXPECT_TRUE(glide.statsBKGMax->activeSelf());
    EXPECT_FALSE(glide.statsBKG->activeSelf());
    EXPECT_EQ(glide.statsBKGMax->transform().GetChild(0)->gameObject().GetComponent<engine::ui::TextLabel>()->text(), "Meters");
    EXPECT_EQ(glide.statsBKGMax->transform().GetChild(1)->gameObject().GetComponent<engine::ui::TextLabel>()->text(), "11");
    EXPECT_FALSE(glide.button->interactable());
    EXPECT_FALSE(glide.priceText->gameObject().activeSelf());
    EXPECT_FALSE(glide.greenArrow->activeSelf());
    EXPECT_TRUE(glide.maxImage->activeSelf());
    EXPECT_EQ(glide.afterInfoText->text(), "-");
    EXPECT_EQ(glide.currentInfoText->text(), "11");
}

TEST_F(UpgradeShopTest, TheCoinCounterCreditsByTens) {
    SwitchHybridMetaOff();
    BuildShop();
    manager->coinAnimationSpeed = 0.1f;
    for (const auto& [amount, credited] : {std::pair{25, 30}, std::pair{30, 40}}) {
        // The balance is reset for each amount, so the second result does not build on the first.
        GiveCoins(0);
        manager->AnimateCoin(amount);
        StepSeconds(1.0);
        EXPECT_EQ(DataManager::GetCoins(), credited) << amount;
    }
}

}  // namespace
