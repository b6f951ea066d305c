// The V1 power-up list screen: its rows and the navigation tab's dot.

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Button.h"
#include "powerups/PowerUpWidget.h"
#include "powerups/PowerUpsScreen.h"
#include "tests/powerups/PowerUpScreensFixture.h"

namespace powerups_testing {
namespace {

class PowerUpsScreenTest : public PowerUpScreensTest {
protected:
    // The screen with a Freeze row (prices 100, 250, 400) and a Shock row (300, 500), opened.
    void MakeScreen(PowerUpsConfiguration levels = StandardConfiguration()) {
        MakeManager(levels);
        engine::GameObject& object = Ui("PowerUpsScreen", *root);
        object.SetActive(false);
        screen = &object.AddComponent<PowerUpsScreen>();
        freeze = &Row(object, Type::Freeze, {100, 250, 400});
        shock = &Row(object, Type::Shock, {300, 500});
        tab = &AddNavigationBar(*screen);
        object.SetActive(true);
        StepFrames(1);  // the screen's first frame hides it
        ui->OpenScreen<PowerUpsScreen>();
        StepFrames(1);  // the rows' first frame
    }

    PowerUpWidget& Row(engine::GameObject& parent, Type type, const std::vector<int>& prices) {
        engine::GameObject& go = Ui("Row", parent);
        PowerUpWidget& w = go.AddComponent<PowerUpWidget>();
        w.powerUpType = type;
        for (int price : prices) w.powerUpData.PowerUpLevels.push_back({price, 1.0f});
        w.upgradeButton = &Ui("Coins", go).AddComponent<engine::ui::Button>();
        w.rvUpgradeButton = &Ui("Video", go).AddComponent<engine::ui::Button>();
        return w;
    }

    void AddCoins(int amount) { wallet->AddBalance(CurrencyType::Coins, amount, Tracking::TransactionPlacement::in_game); }

    PowerUpsScreen* screen = nullptr;
    PowerUpWidget* freeze = nullptr;
    PowerUpWidget* shock = nullptr;
    Trevant::UISystem::Navigation::NavigationTab* tab = nullptr;
};

TEST_F(PowerUpsScreenTest, TheTabDotFollowsTheCoinsEveryRowNeeds) {
    MakeScreen();
    ASSERT_EQ(screen->enabledPowerUpWidgets.size(), 2u);
    EXPECT_TRUE(tab->isUnlocked());
    EXPECT_FALSE(tab->isNotificationActive);
    EXPECT_EQ(screen->GetFirstUpgradablePowerUpWidget(), nullptr);

    // Coins for the Shock row only: both rows and the dot follow the balance change.
    wallet->AddBalance(CurrencyType::Gems, 1000, Tracking::TransactionPlacement::in_game);
    EXPECT_FALSE(tab->isNotificationActive);
    AddCoins(300);
    EXPECT_TRUE(tab->isNotificationActive);
    EXPECT_TRUE(freeze->upgradeButton->gameObject().activeSelf());
    EXPECT_TRUE(shock->upgradeButton->gameObject().activeSelf());
    EXPECT_EQ(screen->GetFirstUpgradablePowerUpWidget(), freeze);

    // Buying Shock spends them all: nothing more can be bought and the dot goes.
    shock->upgradeButton->Press();
    EXPECT_EQ(Stored(Type::Shock), 0);
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), 0);
    EXPECT_FALSE(tab->isNotificationActive);
    EXPECT_FALSE(freeze->upgradeButton->gameObject().activeSelf());
}

TEST_F(PowerUpsScreenTest, AllV2PowerUpsMaxedOutKeepTheDotOff) {
    // V2 kinds other than the rows' (the two share the stored levels).
    PowerUpsConfiguration levels;
    for (Type type : {Type::Magnet, Type::Wave})
        levels.powerUpSettings.emplace_back(type, "icon", PowerUpV2Data{false, {1.0f, 1.0f}});
    MakeScreen(levels);
    AddCoins(1000);
    ASSERT_TRUE(tab->isNotificationActive);
    manager->MaxOutAllPowerUpsV2();
    screen->UpdateNotification();
    EXPECT_TRUE(freeze->HasEnoughCoinsToBuyNextUpgrade());
    EXPECT_FALSE(tab->isNotificationActive);
}

}  // namespace
}  // namespace powerups_testing
