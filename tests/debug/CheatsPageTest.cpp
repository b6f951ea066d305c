/*
 * Drives the cheats page the way a tester would, by submitting text under an operation's path, and
 * checks the effect in the wallet, the stored clock offset and the log. The parser is first tested
 * alone, then through the page with bad and good input, and then with the debug console off. The
 * remaining tests cover label texts, both before the managers are ready and for gravity values of
 * zero.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "debug/CheatClock.h"
#include "debug/CheatInput.h"
#include "debug/DebugConsoles.h"
#include "platform/runtime/Log.h"
#include "tests/debug/CheatsFixture.h"

namespace {

using CheatsPageTest = CheatsFixture;

// Relies on the ending that the warnings for rejected input share. The level must be Warning too,
// so an Error with the same ending does not count.
bool WarnedNothingChanged(const engine::LogCapture& log) {
    for (const engine::LogLine& line : log.Lines())
        if (line.level == engine::LogLevel::Warning && line.text.ends_with("; nothing changed.")) return true;
    return false;
}

TEST(CheatInputTest, ParseRulesAreExact) {
    struct Case {
        const char* text;
        // Holds the parsed integer, with 100 as the fallback passed for blank text; nullopt means
        // the text was refused. So "" gives 100, while "12abc" gives nullopt and not 12.
        std::optional<int> integerOr100;
        bool cardCount;
        bool offset;
        std::optional<CardRarity> rarity;
    };
    const Case cases[] = {
        {"", 100, false, true, std::nullopt},
        {"2", 2, false, false, CardRarity::Rare},
        {"-3", -3, false, false, std::nullopt},  // no rarity has that number
        {"9", 9, false, false, std::nullopt},
        {"Boy 10", std::nullopt, true, false, std::nullopt},
        {"Boy  10", std::nullopt, false, false, std::nullopt},  // two blanks: three parts
        {"Boy ten", std::nullopt, false, false, std::nullopt},
        {"1 2", std::nullopt, true, false, std::nullopt},
        {"-1 0 0", std::nullopt, false, true, std::nullopt},
        {"1.5 2 3", std::nullopt, false, true, std::nullopt},
        {"Rare", std::nullopt, false, false, CardRarity::Rare},
        {"rare", std::nullopt, false, false, std::nullopt},
        {"12abc", std::nullopt, false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheatInput::IntegerOr(c.text, 100), c.integerOr100) << "'" << c.text << "'";
        EXPECT_EQ(CheatInput::CardCount(c.text).has_value(), c.cardCount) << "'" << c.text << "'";
        EXPECT_EQ(CheatInput::Offset(c.text).has_value(), c.offset) << "'" << c.text << "'";
        EXPECT_EQ(CheatInput::EnumValue<CardRarity>(c.text), c.rarity) << "'" << c.text << "'";
    }
    const auto parsed = CheatInput::CardCount("Boy 10");
    EXPECT_EQ(parsed->name, "Boy");
    EXPECT_EQ(parsed->count, 10);
}

TEST_F(CheatsPageTest, BadInputIsReportedAndChangesNothing) {
    ASSERT_TRUE(console.Show("Cheats"));
    // A non-zero offset is stored first, so that bad input which wrongly reset the clock would
    // show up in the comparison below.
    cheats->SetRealTimeOffset(1, 2, 3);
    struct Case {
        const char* path;
        const char* text;
    };
    const Case cases[] = {{"Currency/Add Coins", "lots"},
                          {"Currency/Add Coins", "12 3"},
                          {"Time/Set Time Offset", "1 2"},
                          {"Time/Set Time Offset", "a b c"},
                          {"Cards/Add Card Count", "Boy  10"},
                          {"Cards/Drop Card Pack", "rare"},
                          {"Performance Tests/Set Bots Number", ""}};
    for (const Case& c : cases) {
        // Without this, a warning left by the previous case would let the next one pass.
        log().Clear();
        ASSERT_TRUE(console.Submit(c.path, c.text)) << c.path;
        EXPECT_TRUE(WarnedNothingChanged(log())) << c.path << " '" << c.text << "'";
    }
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(CheatClock::Stored(), (CheatClock{1, 2, 3}));

    // These two operations report bad input as an error with a text of their own, so the warning
    // helper does not fit them. A blank is refused here, although Add Coins accepts it.
    ASSERT_TRUE(console.Submit("Weekly Event/Add Player Points", ""));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Invalid input for points. Please enter a valid number."));
    ASSERT_TRUE(console.Submit("PowerUps/Upgrade Power-up V2", "shark"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Couldn't parse power-up shark"));
}

TEST_F(CheatsPageTest, GoodInputReachesTheCheats) {
    ASSERT_TRUE(console.Show("Cheats"));
    // Blank text means the default amount, 100.
    ASSERT_TRUE(console.Submit("Currency/Add Coins", ""));
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(log().Contains("Added 100 coins"));
    // A negative amount is valid and takes coins away: 100 - 40 leaves 60.
    ASSERT_TRUE(console.Submit("Currency/Add Coins", "-40"));
    EXPECT_EQ(Coins(), 60);
    ASSERT_TRUE(console.Submit("Time/Set Time Offset", "-1 0 0"));
    EXPECT_EQ(CheatClock::Stored(), (CheatClock{-1, 0, 0}));
    // Blank text clears the offset. That also puts the clock back to zero, so the four hours added
    // next are seen alone.
    ASSERT_TRUE(console.Submit("Time/Set Time Offset", ""));
    EXPECT_EQ(CheatClock::Stored(), (CheatClock{}));
    ASSERT_TRUE(console.Press("Weekly Event/Fast Forward 4 Hours"));
    EXPECT_EQ(CheatClock::Stored(), (CheatClock{4, 0, 0}));
}

TEST_F(CheatsPageTest, WithTheDebugConsoleOffNoCheatRunsAndNoPageIsAdded) {
    // The managers were set up with the console on, so the refusal has to come when a cheat is
    // called and not when its manager is created.
    DebugConsoleSettings::SetEnabled(false);
    cheats->AddCoins(500);
    cheats->SetRealTimeOffset(5, 0, 0);
    cheats->ResetAllSettings();
    ASSERT_TRUE(console.Show("Cheats"));
    // The result of Submit is left unchecked; what matters is that the gems balance stays at zero.
    console.Submit("Currency/Add Gems", "50");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Gems), 0);
    EXPECT_EQ(CheatClock::Stored(), (CheatClock{}));
    EXPECT_FALSE(log().Contains("Reset all settings"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Cheat AddCoins refused: the debug console is switched off."));

    auto& consoles = CreateObject("DebugConsoles").AddComponent<DebugConsoles>();
    EXPECT_FALSE(consoles.IsInstalled());
    EXPECT_EQ(consoles.Options(), nullptr);
}

TEST_F(CheatsPageTest, LevelsLabelWaitsForTheManagersFirstFrame) {
    *CheatsManager::IsInitialized = false;
    // The flag was lowered by hand because the fixture has already stepped the first frame.
    ASSERT_TRUE(console.Show("Cheats"));
    ASSERT_NE(console.Find("Levels"), nullptr);
    EXPECT_EQ(console.Find("Levels")->Children().front()->Text(), "Loading...");
    *CheatsManager::IsInitialized = true;
    // The page is already showing, so it is refreshed after the flag is raised again to bring its
    // label up to date.
    console.Refresh();
    EXPECT_EQ(console.Find("Levels")->Children().front()->Text(), "Level 0, Cup 0:  - 0/0");
}

TEST(CheatsMenuTest, PresetLabelsShowGravityOnlyWhenSet) {
    // A gravity of 0 drops its "G:" part but keeps the blanks around it, hence two blanks before
    // "Dive" and one at the end.
    EXPECT_EQ(CheatsMenu::PresetLabel(0, 0.75f, 0.0f, 1.5f, 0.0f), "Preset 0: Glide S: 0.75  Dive S: 1.5 ");
    EXPECT_EQ(CheatsMenu::PresetLabel(2, 0.6f, -1.0f, 1.8f, 1.25f), "Preset 2: Glide S: 0.6 G: -1 Dive S: 1.8 G: 1.25");
}

}  // namespace
