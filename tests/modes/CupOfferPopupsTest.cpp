/*
 * Checks which main-menu openings bring up the no-ads popup as cups are won within one device day.
 * SetUp pins the device clock, turns the offer on and starts a cup manager with one-race cups. The
 * tests win cups with CompleteCurrentCup, then let MenuOffers open the menu and report whether the
 * popup came up. The tracked date and a shown flag are read back from the key-value store.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/features/FeatureManager.h"
#include "modes/CupManager.h"
#include "platform/system/DateTime.h"
#include "platform/system/DeviceClock.h"
#include "screens/MainMenuScreen.h"
#include "shop/NoAdsOfferPopup.h"
#include "tests/modes/CupFixture.h"
#include "tests/ui/MenuFixture.h"

namespace {

using engine::system::DateTime;
using engine::system::DeviceClock;

// The no-ads offer after the first and the third cup won on the device's day.
class CupOfferPopupsTest : public ui_test::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // A pinned noon keeps the date the same for a whole test, and advancing by one day lands
        // on the next calendar date.
        DeviceClock::SetUtcNow(DateTime(2026, 3, 10, 12, 0, 0, 0, engine::system::DateTimeKind::Utc));
        configuration->EliminationRace.Config().IsEnabled = false;
        FeatureManager::Initialize([] { return 1; });
        configuration->NoAdsOffer.Config().IsEnabled = true;
        configuration->NoAdsOffer.Config().FirstTimeAppearance = 0;
        popup = &AddView<NoAdsOfferPopup>("NoAdsOfferPopup", false);
        menu = &AddView<MainMenuScreen>("MainMenuScreen", false);
        auto asset = std::make_shared<CupConfiguration>();
        // Five cups, because the longer test wins five: four on the first day and one on the next.
        asset->_cupSettings = {{"Ice", "ice_world", 1}, {"Sand", "sand_world", 1}, {"Lava", "lava_world", 1},
                               {"Moss", "moss_world", 1}, {"Mud", "mud_world", 1}};
        cups = &modes_testing::StartCups(CreateObject("CupManager"), asset);
        StepFrames(1);
    }
    void TearDown() override {
        // The clock is set through static calls, so the pinned time would otherwise outlast this
        // fixture.
        DeviceClock::UseSystemClock();
        MenuTest::TearDown();
    }

    // A main-menu opening; true when it offered the no-ads product.
    bool MenuOffers() {
        // A popup left from the previous opening would pass for a new offer, so it is closed
        // before the conditions are checked.
        if (auto* open = ui->CurrentPopup()) ui->ClosePopup(open);
        StepFrames(1);
        cups->CheckPopupConditions(menu);
        return ui->CurrentPopup() == popup;
    }

    NoAdsOfferPopup* popup = nullptr;
    MainMenuScreen* menu = nullptr;
    CupManager* cups = nullptr;
};

TEST_F(CupOfferPopupsTest, TheFirstAndTheThirdCupOfADayOfferNoAdsOnceEach) {
    EXPECT_FALSE(MenuOffers()) << "no cup won yet";
    // Indexed by cups won minus one: entries 0 and 2 are the first and the third win.
    const bool expected[] = {true, false, true, false};
    for (int cup = 0; cup < 4; ++cup) {
        cups->CompleteCurrentCup();
        EXPECT_EQ(MenuOffers(), expected[cup]) << "after cup " << cup + 1;
        EXPECT_FALSE(MenuOffers()) << "a second opening after cup " << cup + 1;
    }
    // The next device day counts from 0 again, whatever the game clock says.
    DeviceClock::Advance(engine::system::TimeSpan::FromDays(1));
    // This opening comes before the next win, so that win is counted on the new day and is again a
    // first one.
    EXPECT_FALSE(MenuOffers());
    EXPECT_EQ(cups->CupsWonToday(), 0);
    EXPECT_EQ(engine::storage::KeyValueStore::GetString(CupManager::LastTrackedDateKey), "2026-03-11");
    cups->CompleteCurrentCup();
    EXPECT_TRUE(MenuOffers());
}

TEST_F(CupOfferPopupsTest, OnlyTheMainMenuAndAnEnabledOfferOpenThePopup) {
    // The day is tracked from the first main-menu opening.
    EXPECT_FALSE(MenuOffers());
    cups->CompleteCurrentCup();
    cups->CheckPopupConditions(nullptr);
    EXPECT_EQ(ui->CurrentPopup(), nullptr);
    configuration->NoAdsOffer.Config().IsEnabled = false;
    EXPECT_FALSE(MenuOffers());
    // The unused flag is what lets the same win still open the popup once the offer is enabled
    // again below.
    EXPECT_FALSE(engine::storage::KeyValueStore::GetInt(CupManager::FirstCupPopupShownTodayKey, 0))
        << "a disabled offer leaves the flags";
    configuration->NoAdsOffer.Config().IsEnabled = true;
    // Through the screen manager: opening the main menu is enough.
    ui->OpenScreen<MainMenuScreen>();
    StepFrames(2);
    EXPECT_EQ(ui->CurrentPopup(), popup);
}

}  // namespace
