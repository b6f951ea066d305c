/*
 * Checks how power-up level data is counted, imported and looked up. The plain tests work on a
 * tracker and on single tables, while the fixture tests build a manager from designer files, a
 * standard configuration or one with remote JSON on top. Table lengths decide the maximum level,
 * and the stored value of a kind tells whether it is locked: -100 is locked, 0 is unlocked at the
 * first level. Remote text has to be set before the manager is made.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Log.h"
#include "powerups/PowerUpsConfiguration.h"
#include "powerups/PowerupTracker.h"
#include "tests/powerups/PowerUpsFixture.h"

namespace {

using powerups_testing::PowerUpsFixture;
using powerups_testing::Type;

TEST(PowerupTrackerTest, CountsTheEightKindsInOrderAndIgnoresTheOthers) {
    PowerupTracker tracker;
    EXPECT_EQ(tracker.ToString(), "[0, 0, 0, 0, 0, 0, 0, 0]");
    EXPECT_EQ(tracker.GetTotalCount(), 0);

    tracker.AddCount(Type::RubberDuck, 1);
    tracker.AddCount(Type::Giant, 1);
    tracker.AddCount(Type::Giant, 1);
    // None and LockedPlaceholder have no slot, so neither the string nor the total changes: the
    // sum is 1 + 2 = 3, not 11.
    tracker.AddCount(Type::None, 5);
    tracker.AddCount(Type::LockedPlaceholder, 3);
    EXPECT_EQ(tracker.ToString(), "[0, 1, 0, 2, 0, 0, 0, 0]");
    EXPECT_EQ(tracker.GetTotalCount(), 3);
    // The amount is added as given, and Shark fills the last of the eight slots.
    tracker.AddCount(Type::Shark, 4);
    EXPECT_EQ(tracker.ToString(), "[0, 1, 0, 2, 0, 0, 0, 4]");
}

TEST(PowerUpLevelTablesTest, JsonOverridesReplaceOnlyTheMembersTheyHold) {
    PowerUpV2Data data;
    data.IsInitiallyUnlocked = true;
    // One entry to begin with, so the import shows that the array is replaced and not appended to.
    data.EffectAmountToAdd = {1.0f};
    EXPECT_TRUE(data.ImportFromJson(R"({"EffectAmountToAdd":[3,0.5,0.5,1],"PowerUpLevels":[]})"));
    EXPECT_TRUE(data.IsInitiallyUnlocked);
    EXPECT_EQ(data.EffectAmountToAdd, (std::vector<float>{3.0f, 0.5f, 0.5f, 1.0f}));
    // Levels count from 0, so four entries give a maximum of 3.
    EXPECT_EQ(data.MaxLevel(), 3);
    // Totals 3, 3.5, 4 and 5; a level past the table sums the whole table.
    EXPECT_FLOAT_EQ(data.TotalEffect(0), 3.0f);
    EXPECT_FLOAT_EQ(data.TotalEffect(1), 3.5f);
    EXPECT_FLOAT_EQ(data.TotalEffect(2), 4.0f);
    EXPECT_FLOAT_EQ(data.TotalEffect(3), 5.0f);
    EXPECT_FLOAT_EQ(data.TotalEffect(9), 5.0f);
    // The entry of that level alone, where TotalEffect(1) gives 3 + 0.5 = 3.5.
    EXPECT_FLOAT_EQ(data.AddedEffect(1), 0.5f);

    // The same text fits the V1 table too: it takes its own member only.
    PowerUpData v1;
    v1.PowerUpLevels = {{0, 2.0f}};
    EXPECT_TRUE(v1.ImportFromJson(R"({"IsInitiallyUnlocked":false,"PowerUpLevels":[{"price":0,"upgradeAmount":3},{"price":250}]})"));
    // The old single entry is replaced by the two from the text; the second one may leave out its
    // upgradeAmount.
    ASSERT_EQ(v1.PowerUpLevels.size(), 2u);
    EXPECT_EQ(v1.PowerUpLevels[1].price, 250);
    EXPECT_FLOAT_EQ(v1.PowerUpLevels[0].upgradeAmount, 3.0f);

    // Unreadable text is reported and changes nothing.
    engine::LogCapture log;
    // The text breaks off inside the array after a first value. The table keeps its four entries,
    // so nothing is taken over from a partly read text.
    EXPECT_FALSE(data.ImportFromJson(R"({"EffectAmountToAdd":[1,)"));
    EXPECT_EQ(data.EffectAmountToAdd.size(), 4u);
    EXPECT_TRUE(powerups_testing::Logged(log, engine::LogLevel::Warning, "unreadable"));
}

TEST_F(PowerUpsFixture, TheDesignerFilesGiveEveryKindItsLevelsAndTheBoxRows) {
    // With nullopt the manager keeps the designer files' tables in place of the standard test
    // configuration.
    PowerUpsManager& m = MakeManager(std::nullopt);
    ASSERT_EQ(m.PowerUpsV2Configuration().PowerUpSettings().size(), 8u);
    for (Type type : PowerUpTypes::Playable) {
        const PowerUpSettings* settings = m.GetPowerUpSettings(type);
        // Stops here on a missing kind, since the next line dereferences the pointer.
        ASSERT_NE(settings, nullptr);
        ASSERT_TRUE(settings->data);
        // A maximum of at least 1 means two or more entries, so each kind can be upgraded at least
        // once.
        EXPECT_GE(m.GetPowerUpV2MaxLevel(type), 1) << static_cast<int>(type);
    }
    EXPECT_FALSE(m.GetUnlockedPowerUps().empty());  // a box always has something to give
    const StaticPowerUpSettings& rows = m.PowerUpsV2Configuration().staticPowerUpSettings;
    EXPECT_EQ(rows.startPercentage, 25);
    EXPECT_EQ(rows.endPercentage, 85);
    EXPECT_TRUE(m.PowerupPrefab);
    EXPECT_LE(m.PowerupSpawnTimerSeconds.x, m.PowerupSpawnTimerSeconds.y);
}

TEST_F(PowerUpsFixture, RemoteTablesOverrideTheDesignerTablesAtTheFirstFrame) {
    // The Shock text holds a table but no unlock flag, and the Giant text the reverse, so each
    // shows that the absent member keeps its designer value.
    Remote().ShockConfigurationJson = R"({"EffectAmountToAdd":[2,1]})";
    Remote().GiantConfigurationJson = R"({"IsInitiallyUnlocked":true})";
    PowerUpsManager& m = MakeManager();
    // Two entries in the override give a maximum level of 1.
    EXPECT_EQ(m.GetPowerUpV2MaxLevel(Type::Shock), 1);
    EXPECT_FALSE(m.GetPowerUpSettings(Type::Shock)->data->IsInitiallyUnlocked);
    // Giant's own table is untouched by the override and still has four entries.
    EXPECT_EQ(m.GetPowerUpV2MaxLevel(Type::Giant), 3);
    EXPECT_EQ(Stored(Type::Giant), 0);  // unlocked by the override
    EXPECT_EQ(Stored(Type::Shock), -100);
}

TEST_F(PowerUpsFixture, AnEmptyTableCanNeitherBeUnlockedNorRaised) {
    PowerUpsConfiguration levels = powerups_testing::StandardConfiguration();
    levels.powerUpSettings[2].data->EffectAmountToAdd.clear();  // Shock
    levels.powerUpSettings[3].data.reset();                      // Giant has no data
    PowerUpsManager& m = MakeManager(levels);
    // An empty table gives 0 - 1 = -1, while a kind without data gives 0. A maximum of 0 therefore
    // does not prove that a table exists.
    EXPECT_EQ(m.GetPowerUpV2MaxLevel(Type::Shock), -1);
    EXPECT_EQ(m.GetPowerUpV2MaxLevel(Type::Giant), 0);
    // The upgrade is refused before anything is written: the kind stays locked and the upgrade
    // count does not move.
    m.UpgradePowerUpV2(Type::Shock);
    EXPECT_EQ(Stored(Type::Shock), -100);
    EXPECT_EQ(PowerUpsManager::powerUpsV2UpgradeCount(), 0);
    EXPECT_TRUE(m.IsPowerUpV2Locked(Type::Giant));
    // Asking for the time of a kind without data gives zero.
    EXPECT_FLOAT_EQ(m.GetGiantTime(), 0.0f);
}

}  // namespace
