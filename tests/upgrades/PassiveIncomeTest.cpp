/*
 * Checks the income earned while the game was closed, first as bare arithmetic and then through
 * the scene component that offers and pays it. The arithmetic takes the ticks of the last visit
 * and a level, and yields coins and a fill percentage. The component takes both inputs from the
 * key-value store when it is activated, then fills the claim popup or hides it, and pays on
 * Reward. Tests therefore write the store before calling Start, which also overwrites the stored
 * time.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/GameObject.h"
#include "tests/upgrades/UpgradesFixture.h"
#include "upgrades/ClaimButton.h"
#include "upgrades/PassiveIncomeSystem.h"
#include "upgrades/UpgradeSpecAPI.h"

namespace {

using upgrades_testing::UpgradesTest;

struct GoldCase {
    const char* name;
    int minutesAway;  // negative: the clock was set back
    int progress;
    int income, percentage;
};

class CalculateGoldTest : public UpgradesTest, public ::testing::WithParamInterface<GoldCase> {};

// 2 coins a minute at progress 1, 0.75 more a level; 10 to 130 minutes count.
TEST_P(CalculateGoldTest, PaysTheCountedMinutesAtTheLevelsRate) {
    const GoldCase& c = GetParam();
    PassiveIncomeSystem system;
    system.startingGoldPerMinute = 2.0f;
    system.increaseAmount = 0.75f;
    system.minTimeInMinutes = 10.0f;
    system.maxTimeInMinutes = 130.0f;
    // A negative minutesAway puts the last visit in the future, which must pay nothing rather than
    // a negative sum.
    const std::int64_t now = DeviceClock::Now().Ticks();
    // Half a minute more never counts: minutes are whole.
    const std::int64_t last = now - c.minutesAway * TimeSpan::TicksPerMinute - TimeSpan::TicksPerSecond * 30;
    // No case expects -1, so a method that left the output untouched would fail even where 0 is
    // expected.
    int percentage = -1;
    EXPECT_EQ(system.CalculateGold(last, c.progress, percentage), c.income);
    EXPECT_EQ(percentage, c.percentage);
}

// From progress 1 on, the rate is 2 + 0.75 * (progress - 1), and the percentage covers the 120
// minutes between least time and cap. 40 minutes at progress 1 pay 80 and fill 30 / 120 = 25%;
// exactly 10 minutes pay 20 yet fill 0%. Coins round down while the percentage rounds up.
INSTANTIATE_TEST_SUITE_P(
    Offline, CalculateGoldTest,
    ::testing::Values(GoldCase{"ProgressZeroPaysNothing", 60, 0, 0, 0},
                      GoldCase{"BelowTheLeastTime", 9, 1, 0, 0},
                      GoldCase{"AtTheLeastTime", 10, 1, 20, 0},
                      GoldCase{"ProgressOne", 40, 1, 80, 25},
                      // 3.5 a minute at progress 3; 37 minutes fill 22.5% -> 23.
                      GoldCase{"FurtherLevelsAddPerMinuteFloored", 37, 3, 129, 23},
                      GoldCase{"LongerThanTheCapCountsTheCap", 5000, 1, 260, 100},
                      GoldCase{"AClockSetBackPaysNothing", -600, 4, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A least time equal to the cap would divide by zero: the time counted is the cap, the pile full.
TEST_F(UpgradesTest, ALeastTimeEqualToTheCapFillsThePile) {
    PassiveIncomeSystem system;
    system.startingGoldPerMinute = 1.0f;
    system.minTimeInMinutes = 30.0f;
    system.maxTimeInMinutes = 30.0f;
    int percentage = -1;
    // 45 minutes are cut to the cap of 30, at one coin each.
    EXPECT_EQ(system.CalculateGold(DeviceClock::Now().Ticks() - 45 * TimeSpan::TicksPerMinute, 1, percentage), 30);
    EXPECT_EQ(percentage, 100);
}

class OfflineIncomeTest : public UpgradesTest {
protected:
    // The scene's component with its popup, created as a scene load creates it.
    UpgradeSpecAPI& Start(bool popupShown = false) {
        engine::GameObject& object = CreateObject("UpgradeSpecAPI");
        // Kept inactive while its parts are wired up, so that the start code, which runs on the
        // activation below, finds the popup, button and texts in place.
        object.SetActive(false);
        auto& api = object.AddComponent<UpgradeSpecAPI>();
        api.passiveIncomeSystem.startingGoldPerMinute = 1.0f;
        api.passiveIncomeSystem.increaseAmount = 1.0f;
        api.passiveIncomeSystem.minTimeInMinutes = 5.0f;
        api.passiveIncomeSystem.maxTimeInMinutes = 100.0f;
        api.passiveIncomeSystem.multiplier = 3;
        engine::GameObject& popup = CreateObject("ClaimPopup", &object.transform());
        popup.SetActive(popupShown);
        api.claimPopup = &popup;
        auto& button = CreateObject("Claim", &popup.transform()).AddComponent<ClaimButton>();
        button.goldAmountText = &CreateObject("Gold", &button.transform()).AddComponent<engine::ui::TextLabel>();
        button.claimAmountText = &CreateObject("Amount", &button.transform()).AddComponent<engine::ui::TextLabel>();
        button.claimMultiplierAmountText = &CreateObject("Multiplied", &button.transform()).AddComponent<engine::ui::TextLabel>();
        // Each pair is a pile's index and the highest percentage it stands for, in rising order:
        // 27% picks pile 0, 50% would pick pile 1.
        button.objectList = {{0, 30}, {1, 70}, {2, 99}};
        for (const char* name : {"Small", "Half", "Full"}) {
            engine::GameObject& pile = CreateObject(name, &button.transform());
            pile.SetActive(false);
            button.objects.emplace_back(&pile);
        }
        api.claimButton = &button;
        api.multiplierText = &CreateObject("Factor", &object.transform()).AddComponent<engine::ui::TextLabel>();
        object.SetActive(true);
        return api;
    }
    // Stores the time as tick text, the form the component reads back; negative minutes give a
    // time still to come.
    static void LeftAgo(int minutes) {
        const std::int64_t then = DeviceClock::Now().Ticks() - minutes * TimeSpan::TicksPerMinute;
        KeyValueStore::SetString("PassiveIncomeSpecLastEntrance", std::to_string(then));
    }
};

TEST_F(OfflineIncomeTest, AStartAfterAnAbsenceOffersTheIncomeAndTheClaimsPayIt) {
    SwitchHybridMetaOff();
    KeyValueStore::SetInt("PassiveIncome", 2);
    LeftAgo(30);
    UpgradeSpecAPI& api = Start();
    // Despite its name this is the income on offer, not the level: 30 minutes at level 2, worth 1
    // + 1 coins a minute.
    EXPECT_EQ(UpgradeSpecAPI::GetPassiveIncomeSpecProgress(), 60);
    EXPECT_TRUE(api.claimPopup->activeSelf());
    EXPECT_EQ(api.claimButton->goldAmountText->text(), "Earned: 60");
    EXPECT_EQ(api.claimButton->claimAmountText->text(), "60");
    EXPECT_EQ(api.claimButton->claimMultiplierAmountText->text(), "180");
    EXPECT_EQ(api.multiplierText->text(), "X3");
    EXPECT_EQ(api.multiplier, 3);
    // 25 of 95 minutes past the least: the first pile of 30% or more.
    EXPECT_EQ(api.percentage, 27);
    EXPECT_TRUE(api.claimButton->objects[0]->activeSelf());
    EXPECT_FALSE(api.claimButton->objects[1]->activeSelf());
    // The start is stored as the new last entrance.
    EXPECT_EQ(KeyValueStore::GetString("PassiveIncomeSpecLastEntrance"), std::to_string(DeviceClock::Now().Ticks()));

    GiveCoins(0);
    // The claim multiplies the pending 60 by 3 before paying, so the balance ends at 180 and not
    // at 60 or 240.
    api.Reward();
    EXPECT_EQ(UpgradeSpecAPI::GetPassiveIncomeSpecProgress(), 180);
    EXPECT_EQ(api.claimButton->goldAmountText->text(), "Earned: 180");
    EXPECT_FALSE(api.claimPopup->activeSelf());
    EXPECT_EQ(DataManager::GetCoins(), 180);
}

TEST_F(OfflineIncomeTest, NoIncomeHidesThePopup) {
    SwitchHybridMetaOff();
    KeyValueStore::SetInt("PassiveIncome", 3);
    struct Case {
        const char* what;
        void (*arrange)();
    };
    for (const Case& c : {Case{"first start", [] {}}, Case{"clock set back", [] { LeftAgo(-90); }},
                          Case{"unreadable time", [] { KeyValueStore::SetString("PassiveIncomeSpecLastEntrance", "soon"); }}}) {
        SCOPED_TRACE(c.what);
        // Each case begins with no stored time; for the first one the missing key is the whole
        // setup.
        KeyValueStore::DeleteKey("PassiveIncomeSpecLastEntrance");
        c.arrange();
        // The popup starts shown here, so finding it hidden proves the component hid it.
        UpgradeSpecAPI& api = Start(true);
        EXPECT_FALSE(api.claimPopup->activeSelf());
        engine::Object::Destroy(api.gameObject());
        StepFrames(1);
        EXPECT_EQ(UpgradeSpecAPI::GetPassiveIncomeSpecProgress(), 0);
    }
}

TEST_F(OfflineIncomeTest, UnderTheHybridMetaGameNothingIsOfferedButTheExitIsStored) {
    KeyValueStore::SetInt("PassiveIncome", 3);
    // An hour at level 3 would be worth 180 coins, so the zero comes from the meta game alone.
    LeftAgo(60);
    UpgradeSpecAPI& api = Start();
    EXPECT_EQ(UpgradeSpecAPI::GetPassiveIncomeSpecProgress(), 0);
    EXPECT_FALSE(api.claimPopup->activeSelf());
    // Moves the clock three minutes on, so the time stored at the exit cannot be mistaken for one
    // stored at the start.
    DeviceClock::Advance(TimeSpan(0, 3, 0));
    engine::Object::Destroy(api.gameObject());
    StepFrames(1);
    EXPECT_EQ(KeyValueStore::GetString("PassiveIncomeSpecLastEntrance"), std::to_string(DeviceClock::Now().Ticks()));
}

}  // namespace
