/*
 * Drives a PowerUpsManager through its draws, upgrades, timers and effects, and checks the outcome
 * in the key-value store, the log, the wallet and the events it raises. The stored level of each
 * kind is the state that ties the tests together: no key means locked, 0 means unlocked at the
 * first level, and the manager reads the key when asked, so a test can change a level midway.
 * Levels stored before MakeManager also feed the upgrade count at start-up, while levels stored
 * after it do not. That count sets the price and decides whether the rigged order still applies,
 * so the order of these calls matters.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/EventBus.h"
#include "platform/i18n/Localization.h"
#include "platform/runtime/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "powerups/PowerUpWidget.h"
#include "powerups/effects/PowerUpGhostController.h"
#include "powerups/effects/PowerUpMagnetController.h"
#include "tests/powerups/PowerUpsFixture.h"

namespace {

using engine::storage::KeyValueStore;
using powerups_testing::PowerUpsFixture;
using powerups_testing::Type;

// Writes the level past the manager, so no upgrade event is raised and the upgrade count does not
// move. The level is not limited here, which lets a test store one above the maximum.
void Unlock(Type type, int level = 0) { KeyValueStore::SetInt(PowerUpsManager::GetPlayerPrefPowerUpKey(type), level); }

// ---- draws ----

TEST_F(PowerUpsFixture, TheV2DrawNeverRepeatsAnIndexAndNeverStartsWithTheFirst) {
    for (Type type : {Type::Shock, Type::Ghost}) Unlock(type);
    PowerUpsManager& m = MakeManager();
    const std::vector<Type> unlocked = m.GetUnlockedPowerUps();
    // The list follows the configuration's order and not the order of unlocking. The test stops if
    // this fails, because the checks below rely on four kinds with Freeze at index 0.
    ASSERT_EQ(unlocked, (std::vector<Type>{Type::Freeze, Type::RubberDuck, Type::Shock, Type::Ghost}));

    std::map<Type, int> seen;
    // None is not among the unlocked kinds, so the first comparison cannot fail by accident.
    Type previous = Type::None;
    for (int i = 0; i < 200; ++i) {
        const Type drawn = m.GetRandomPowerUpV2();
        if (i == 0) {
            EXPECT_NE(drawn, Type::Freeze);  // index 0 becomes 1 on the first draw
        }
        EXPECT_NE(drawn, previous);
        previous = drawn;
        ++seen[drawn];
    }
    EXPECT_EQ(seen.size(), 4u);
    // 200 draws over four kinds average 50 each. The bound of 25 is loose on purpose in effect: it
    // catches a kind that is starved, not a small imbalance. The fixture's fixed random seed makes
    // the run repeatable.
    for (const auto& [type, count] : seen) EXPECT_GT(count, 25) << static_cast<int>(type);

}

TEST_F(PowerUpsFixture, ADrawOfOneAlwaysGivesItAndAnEmptyDrawGivesNothing) {
    PowerUpsConfiguration levels = powerups_testing::StandardConfiguration();
    // Leaves Magnet as the one unlocked kind. The rule against repeats has to give way here, since
    // there is nothing else to draw.
    for (auto& s : levels.powerUpSettings) s.data->IsInitiallyUnlocked = s.type == Type::Magnet;
    PowerUpsManager& m = MakeManager(levels);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(m.GetRandomPowerUpV2(), Type::Magnet);

    // Start-up stored a level for the initially unlocked Magnet, so removing its key locks it and
    // leaves nothing to draw.
    KeyValueStore::DeleteKey(PowerUpsManager::GetPlayerPrefPowerUpKey(Type::Magnet));
    engine::LogCapture log;
    EXPECT_EQ(m.GetRandomPowerUpV2(), Type::None);
    EXPECT_TRUE(powerups_testing::Logged(log, engine::LogLevel::Warning, "no power-up to draw"));
    m.PowerUpShowConf.clear();
    EXPECT_EQ(m.GetPowerUp(), Type::None);
}

TEST_F(PowerUpsFixture, TheV1DrawKeepsToTheFourFirstKindsAndSkipsLockedWidgets) {
    Remote().IsV2 = false;
    // A locked Shock widget takes out one of its two entries.
    engine::GameObject& widgetGo = CreateObject("ShockWidget");
    // Made before the manager, so it is there to be found when the manager starts up; the lookup
    // is asserted below. With no stored level and a first price of 300, the widget is locked.
    auto& widget = widgetGo.AddComponent<PowerUpWidget>();
    widget.powerUpType = Type::Shock;
    widget.powerUpData.PowerUpLevels = {{300, 2.0f}, {500, 1.0f}};
    PowerUpsManager& m = MakeManager();
    ASSERT_EQ(m.GetPowerUpWidget(Type::Shock), &widget);
    ASSERT_TRUE(widget.IsLocked());
    m.PowerUpShowConf.clear();
    for (Type t : {Type::Freeze, Type::Shock, Type::Ghost, Type::Magnet, Type::Wave, Type::Shark, Type::Shock})
        m.PowerUpShowConf.push_back({t});

    std::map<Type, int> seen;
    for (int i = 0; i < 200; ++i) ++seen[m.GetPowerUp()];
    // Checked before the lookups below, because operator[] on the map would add a missing kind and
    // change its size. Only Freeze and Shock come up; Ghost, Magnet, Wave and Shark are listed but
    // not drawn. Freeze has no widget, so a missing widget does not count as locked.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_GT(seen[Type::Freeze], 0);
    EXPECT_GT(seen[Type::Shock], 0);  // the second Shock entry stays

    // V1 effect values come from the widgets: whole seconds for the shock.
    Unlock(Type::Shock, 1);
    // The sum of the widget's two amounts up to level 1: 2 + 1 = 3.
    EXPECT_FLOAT_EQ(m.GetElectricAmount(), 3.0f);
    EXPECT_FALSE(widget.IsLocked());
    EXPECT_FLOAT_EQ(m.GetFreezeTime(), 0.0f);  // no Freeze widget
}

// ---- levels and upgrades ----

TEST_F(PowerUpsFixture, LevelsGiveTheirSummedEffectAndStoredLevelsStopAtTheMaximum) {
    PowerUpsManager& m = MakeManager();
    // Running sums of the entries 3, 0.5, 0.5, 1: 3, then 3.5, then 4, then 5.
    const float totals[] = {3.0f, 3.5f, 4.0f, 5.0f};
    for (int level = 0; level <= 3; ++level) {
        Unlock(Type::Ghost, level);
        EXPECT_FLOAT_EQ(m.GetGhostDuration(), totals[level]);
    }
    Unlock(Type::Ghost, 9);
    // Four entries make 3 the highest level, so a stored 9 is read as 3, and the added effect is
    // that of the last entry.
    EXPECT_EQ(m.GetPowerUpV2CurrentLevel(Type::Ghost), 3);
    EXPECT_FLOAT_EQ(m.GetPowerUpCurrentLevelAddedEffect(Type::Ghost), 1.0f);

    // Ducks are a whole number: a total of 2.9 fires 2.
    m.powerUpsV2Configuration.powerUpSettings[1].data->EffectAmountToAdd = {2.0f, 0.9f};
    Unlock(Type::RubberDuck, 1);
    EXPECT_EQ(m.GetRubberDuckAmount(), 2);
}

// Both prices are read before each upgrade, since they rise with the upgrade count: 500, 600 and
// 700 coins, then 800 after the third.
TEST_F(PowerUpsFixture, TheFirstThreeUpgradesGoToTheRiggedOrderWhateverIsExcluded) {
    PowerUpsManager& m = MakeManager();
    std::vector<Type> raised;
    auto sub = m.PowerUpV2Upgrade.Subscribe([&](Type t) { raised.push_back(t); });
    const int coins[] = {500, 600, 700};
    const int gems[] = {10, 15, 20};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m.GetPowerUpV2UpgradeCostCoins(), coins[i]);
        EXPECT_EQ(m.GetPowerUpV2UpgradeCostGems(), gems[i]);
        // Shark is excluded each time and still comes first, so the exclusion has no say while the
        // rigged order lasts.
        m.UpgradeRandomPowerUpLevel(Type::Shark);
    }
    EXPECT_EQ(raised, (std::vector<Type>{Type::Shark, Type::Giant, Type::Ghost}));
    // All three were locked at the start, so one upgrade each only unlocks them and stores 0.
    for (Type t : {Type::Shark, Type::Giant, Type::Ghost}) EXPECT_EQ(Stored(t), 0);
    EXPECT_EQ(PowerUpsManager::powerUpsV2UpgradeCount(), 3);
    EXPECT_EQ(m.GetPowerUpV2UpgradeCostCoins(), 800);

    // The fourth is drawn.
    m.UpgradeRandomPowerUpLevel(Type::None);
    // Only the count is checked, because the fourth kind is random.
    EXPECT_EQ(raised.size(), 4u);
    EXPECT_EQ(PowerUpsManager::powerUpsV2UpgradeCount(), 4);
}

TEST_F(PowerUpsFixture, ARiggedKindAtItsMaximumOrAnOrderNotOfThreeLetsTheUpgradeBeDrawn) {
    struct Case {
        std::vector<int> order;
        bool maxOutGhost;
        bool warns;
    };
    for (const Case& c : {Case{{8, 4, 5}, true, false}, Case{{8, 4}, false, true}, Case{{}, false, true}}) {
        // Each case gets new objects and a new configuration, so neither the count nor the record
        // of one case reaches the next.
        ResetWorld();
        SetUp();
        Remote().RiggedUpgradeOrderInPowerUpType = c.order;
        PowerUpsManager& m = MakeManager();
        // Stored after the manager has started. Stored before, the three levels would be added to
        // the upgrade count at start-up, and the upgrade would already be past the rigged order.
        if (c.maxOutGhost) Unlock(Type::Ghost, 3);
        engine::LogCapture log;
        std::vector<Type> raised;
        auto sub = m.PowerUpV2Upgrade.Subscribe([&](Type t) { raised.push_back(t); });
        m.UpgradeRandomPowerUpLevel(Type::None);
        ASSERT_EQ(raised.size(), 1u);
        // Only an order without exactly three entries is warned about; a rigged kind at its
        // maximum is passed over silently. In each case exactly one kind is still raised and
        // remembered as the last pick.
        EXPECT_EQ(powerups_testing::Logged(log, engine::LogLevel::Warning, "rigged upgrade order"), c.warns);
        EXPECT_EQ(m.PreviousRandomPowerUpType(), raised.front());
    }
}

TEST_F(PowerUpsFixture, RandomUpgradesPickAmongTheCandidatesAndReportWhenNoneIsLeft) {
    // A count of 3 means the three rigged upgrades are used up, so every upgrade below is a draw.
    KeyValueStore::SetInt(PowerUpsManager::PurchaseCountKey, 3);  // past the rigged start
    PowerUpsConfiguration levels = powerups_testing::StandardConfiguration();
    for (auto& s : levels.powerUpSettings) {
        s.data->IsInitiallyUnlocked = true;
        // With a single entry the maximum is level 0, which each unlocked kind already holds.
        // Ghost's two entries below give it a maximum of 1.
        s.data->EffectAmountToAdd = {1.0f};  // all at their maximum already
    }
    levels.powerUpSettings[4].data->EffectAmountToAdd = {1.0f, 1.0f};  // Ghost: one level to go
    PowerUpsManager& m = MakeManager(levels);

    // A single candidate is raised even when excluded.
    m.UpgradeRandomPowerUpLevel(Type::Ghost);
    EXPECT_EQ(Stored(Type::Ghost), 1);
    EXPECT_TRUE(m.AreAllPowerUpsV2MaxedOut());

    engine::LogCapture log;
    m.UpgradeRandomPowerUpLevel(Type::None);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PowerUpManager: Can't increment power-up of type None"));
    // The failed upgrade is not counted: 3 from the start plus the one for Ghost.
    EXPECT_EQ(PowerUpsManager::powerUpsV2UpgradeCount(), 4);

    // Two candidates, one excluded and the other picked last: nothing is raised, with a warning.
    m.powerUpsV2Configuration.powerUpSettings[0].data->EffectAmountToAdd = {1.0f, 1.0f, 1.0f};  // Freeze
    m.powerUpsV2Configuration.powerUpSettings[1].data->EffectAmountToAdd = {1.0f, 1.0f, 1.0f};  // RubberDuck
    // With RubberDuck excluded, Freeze is the one left, so it goes from 0 to 1 and becomes the
    // last pick. The same call again then rules out both: RubberDuck by the argument, Freeze as
    // the last pick.
    m.UpgradeRandomPowerUpLevel(Type::RubberDuck);
    EXPECT_EQ(m.PreviousRandomPowerUpType(), Type::Freeze);
    engine::LogCapture second;
    m.UpgradeRandomPowerUpLevel(Type::RubberDuck);
    EXPECT_TRUE(powerups_testing::Logged(second, engine::LogLevel::Warning, "none is picked"));
    EXPECT_EQ(Stored(Type::Freeze), 1);
    EXPECT_EQ(Stored(Type::RubberDuck), 0);
    // Excluding the other one raises it.
    m.UpgradeRandomPowerUpLevel(Type::Freeze);
    EXPECT_EQ(Stored(Type::RubberDuck), 1);
}

TEST_F(PowerUpsFixture, AnUpgradeAtTheMaximumChangesNothing) {
    PowerUpsManager& m = MakeManager();
    int raised = 0;
    auto sub = m.PowerUpV2Upgrade.Subscribe([&](Type) { ++raised; });
    m.UpgradePowerUpV2(Type::Wave);  // unlock
    EXPECT_EQ(Stored(Type::Wave), 0);
    for (int i = 0; i < 5; ++i) m.UpgradePowerUpV2(Type::Wave);
    EXPECT_EQ(Stored(Type::Wave), 3);
    // The unlock counts as an upgrade too: 1 for the unlock and 3 to reach level 3. The last two
    // of the five calls raise nothing and add nothing to the count.
    EXPECT_EQ(raised, 4);
    EXPECT_EQ(PowerUpsManager::powerUpsV2UpgradeCount(), 4);
}

TEST_F(PowerUpsFixture, AffordabilityFollowsTheWalletOrTheRewardedVideo) {
    PowerUpsManager& m = MakeManager();
    EXPECT_FALSE(m.HasEnoughCurrencyToBuyUpgrade());
    Remote().BuyWithRV = true;
    EXPECT_TRUE(m.HasEnoughCurrencyToBuyUpgrade());  // an empty wallet, a video instead
    // Turned off again so that the wallet alone decides from here on. The settings are changed on
    // a running manager and take effect at the next call.
    Remote().BuyWithRV = false;
    wallet->AddBalance(CurrencyType::Coins, 500, Tracking::TransactionPlacement::in_game);
    EXPECT_TRUE(m.HasEnoughCurrencyToBuyUpgrade());
    Remote().BuyWithCoins = false;
    // The 500 coins are still there but no longer help, as the price is now in gems; 10 gems meet
    // the first gem price exactly.
    EXPECT_FALSE(m.HasEnoughCurrencyToBuyUpgrade());
    wallet->AddBalance(CurrencyType::Gems, 10, Tracking::TransactionPlacement::in_game);
    EXPECT_TRUE(m.HasEnoughCurrencyToBuyUpgrade());
}

TEST_F(PowerUpsFixture, TheCountAdjustmentForHeldLevelsRunsOnce) {
    Unlock(Type::Shock, 2);
    Unlock(Type::Giant, 1);
    MakeManager();
    // The held levels are added up, 2 + 1 = 3; being unlocked at level 0 adds nothing. The key
    // checked next marks the adjustment as done.
    EXPECT_EQ(PowerUpsManager::powerUpsV2UpgradeCount(), 3);
    EXPECT_EQ(KeyValueStore::GetInt(PowerUpsManager::AdjustedKey, 0), 1);
    EXPECT_EQ(Stored(Type::Freeze), 0);  // initially unlocked
    EXPECT_EQ(Stored(Type::Ghost), -100);

    // A second start-up adds nothing.
    engine::Object::Destroy(manager->gameObject());
    // Lets the old manager go before the next one is made. The store is kept, so the second
    // start-up finds the marker and the same held levels.
    StepFrames(1);
    MakeManager();
    EXPECT_EQ(PowerUpsManager::powerUpsV2UpgradeCount(), 3);
}

TEST_F(PowerUpsFixture, DebugResetAndMaxOutTouchEveryKind) {
    PowerUpsManager& m = MakeManager();
    int resets = 0;
    auto sub = m.AllPowerUpsV2Reset.Subscribe([&] { ++resets; });
    m.MaxOutAllPowerUpsV2();
    EXPECT_TRUE(m.AreAllPowerUpsV2MaxedOut());
    m.ResetAllPowerUpsV2();
    // The event comes once for each of the eight kinds, not once for the whole reset.
    EXPECT_EQ(resets, 8);
    // Freeze and RubberDuck are locked as well, although they were unlocked at start-up.
    EXPECT_TRUE(m.GetUnlockedPowerUps().empty());
    EXPECT_EQ(PowerUpsManager::powerUpsV2UpgradeCount(), 0);
}

// ---- names and mission services ----

TEST_F(PowerUpsFixture, NamesFallBackToBuiltInTexts) {
    // Drops any loaded translations, so the names below can only be the built-in ones.
    engine::i18n::Localization::Clear();
    EXPECT_EQ(PowerUpsManager::GetPowerUpName(Type::RubberDuck), "Duck");
    EXPECT_EQ(PowerUpsManager::GetPowerUpName(Type::Magnet), "Magnet");
    EXPECT_EQ(PowerUpsManager::GetUpgradeUnitText(Type::RubberDuck), "duck");
    EXPECT_EQ(PowerUpsManager::GetUpgradeUnitText(Type::Shark), "s");
    EXPECT_EQ(PowerUpsManager::GetPowerUpTranslationKeyByType(Type::LockedPlaceholder), "");
    EXPECT_EQ(PowerUpsManager::GetPlayerPrefPowerUpKey(Type::RubberDuck), "PowerUpRubberDuck");

    PowerUpsManager& m = MakeManager();
    engine::LogCapture log;
    // No kind has 9 levels to go, so the result is an empty name and a warning.
    EXPECT_EQ(m.GetUpgradablePowerUpV2(9, false), "");
    EXPECT_TRUE(powerups_testing::Logged(log, engine::LogLevel::Warning, "Cannot get random upgradable power-up"));
    EXPECT_FALSE(m.GetUpgradablePowerUpV2(2, true).empty());  // every kind has three levels to go
    EXPECT_EQ(m.GetRandomPowerUp(), "");                      // no V1 widget
    EXPECT_TRUE(powerups_testing::Logged(log, engine::LogLevel::Warning, "Cannot get random locked power-up"));
    // Nothing unlocked: no name at all, not the name of None.
    m.ResetAllPowerUpsV2();
    EXPECT_EQ(m.GetRandomUnlockedPowerUpV2Name(), "");
    // With one kind unlocked the random pick is certain, so the exact name can be checked.
    Unlock(Type::Magnet, 0);
    EXPECT_EQ(m.GetRandomUnlockedPowerUpV2Name(), "Magnet");
}

// ---- timers and race services ----

TEST_F(PowerUpsFixture, FreezeAndShieldTimersRunForTheirEffectAndRestart) {
    PowerUpsManager& m = MakeManager();
    Unlock(Type::Giant, 1);  // 3.5 s
    // Short frames keep the timers close to their exact lengths, so checks 0.2 s either side of an
    // end are reliable.
    SetFrameTime(0.05f);
    m.Freeze();  // Freeze level 0: 3 s
    EXPECT_TRUE(m.isFreezed);
    StepSeconds(2.0);
    // The first timer would end at 3 s. Restarted at 2 s, it runs to 5 s, so the freeze is still
    // on at 4 s and off at 5.2 s.
    m.Freeze();  // restarts the 3 s
    StepSeconds(2.0);
    EXPECT_TRUE(m.isFreezed);
    StepSeconds(1.2);
    EXPECT_FALSE(m.isFreezed);

    // The shield lasts as long as Giant's effect, 3 + 0.5 = 3.5 s: still on at 3.3 s and off at
    // 3.7 s.
    m.EnableShield();
    EXPECT_TRUE(m.isShieldOn);
    StepSeconds(3.3);
    EXPECT_TRUE(m.isShieldOn);
    StepSeconds(0.4);
    EXPECT_FALSE(m.isShieldOn);

    // A new course ends the timers and clears every flag.
    m.EnableShield();
    m.Freeze();
    m.isRocketShot = m.isPowerupCollected = true;
    m.ResetPowerups();
    EXPECT_FALSE(m.isShieldOn || m.isFreezed || m.isRocketShot || m.isPowerupCollected);
    // Set by hand with no timer behind it. Four seconds outlast both the 3.5 s shield and the 3 s
    // freeze, so a timer that had survived the reset would have cleared the flag.
    m.isShieldOn = true;
    StepSeconds(4.0);
    EXPECT_TRUE(m.isShieldOn);  // the stopped timer no longer clears it
}

TEST_F(PowerUpsFixture, EffectsEndOnceOnDeathAndTheGhostIsReused) {
    PowerUpsManager& m = MakeManager();
    m.StartGhostPowerUp();
    m.StartGhostPowerUp();
    m.StartMagnetPowerUp();
    // Each start adds its own entry, so the two ghost starts and the magnet make three, even
    // though both ghost starts share one controller, as its startCount of 2 shows.
    ASSERT_EQ(m.EnabledPowerups.size(), 3u);
    PowerUpGhostController* ghost = m.ghostController.get();
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->startCount, 2);
    EXPECT_FALSE(ghost->isDisabled);
    m.SetGhostAnimation();
    EXPECT_EQ(ghost->blinkCount, 1);
    // Blinking is only a visual cue on the running ghost and adds no entry.
    EXPECT_EQ(m.EnabledPowerups.size(), 3u);

    // The checks follow without a frame in between, so the list has to be emptied and both
    // controllers disabled within the event itself.
    EventBus::OnDie->Raise();
    EXPECT_TRUE(m.EnabledPowerups.empty());
    EXPECT_TRUE(ghost->isDisabled);
    EXPECT_TRUE(m.magnetController->isDisabled);
}

}  // namespace
