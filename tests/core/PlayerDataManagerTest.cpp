/*
 * Checks how player records are loaded, saved and recovered from the key-value store. Creating the
 * manager loads each record from its main key and falls back to a backup key when the main text
 * cannot be read. Save puts a record in a queue that is flushed at most once in five seconds, and
 * a flush moves the old main text to the backup. Pausing, quitting or resetting the world flushes
 * what is still queued. The tests fill or read the store directly and move the device clock by
 * hand.
 */
#include <string>

#include <gtest/gtest.h>

#include "StoredStateFixture.h"
#include "collection/PlayerChestsState.h"
#include "core/data/FirstLaunchData.h"
#include "core/data/PlayerDataManager.h"
#include "platform/storage/StoredValue.h"
#include "shop/AdsData.h"

using Data::PlayerDataManager;
using engine::storage::StoredValue;
using Trevant::Features::FirstLaunch::FirstLaunchData;

namespace {

const char* const kMain = "Brimtoll_FirstLaunchData";
const char* const kBackup = "Brimtoll_Previous_FirstLaunchData";

class PlayerDataManagerTest : public StoredStateTest {
protected:
    // The load happens while the component is added, with no frame stepped, so prefilled texts and
    // subscriptions must be in place before this call.
    PlayerDataManager& Create() { return CreateObject("PlayerData").AddComponent<PlayerDataManager>(); }
    void Prefill(const char* key, const char* text) { store->Prefill(key, StoredValue::String(text)); }
    // The marker separates a key that is absent from one that holds an empty text; the backup is
    // empty after a first save.
    std::string Text(const char* key) {
        const auto value = store->Read(key);
        return value ? value->stringValue : "<absent>";
    }
};

TEST_F(PlayerDataManagerTest, FirstStartUsesDefaultsAndWritesNothing) {
    int loaded = 0;
    engine::Subscription subscription = PlayerDataManager::StateLoadedEvent->Subscribe([&] { ++loaded; });
    PlayerDataManager& manager = Create();
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(manager.Get<FirstLaunchData>().IsFirstLaunch);
    EXPECT_EQ(manager.Get<PlayerChestsState>().CurrentChestIndex, 0);
    EXPECT_FALSE(manager.Get<AdsData>().FirstOpenCheck);
    ASSERT_EQ(manager.DataTypes().size(), 3u);
    EXPECT_EQ(manager.DataTypes()[0].ShortName(), "AdsData");
    // Loading defaults must leave the store untouched, so a player who has saved nothing has no
    // keys.
    EXPECT_TRUE(store->Entries().empty());
}

TEST_F(PlayerDataManagerTest, RecordRoundTripsWithItsBackup) {
    {
        PlayerDataManager& manager = Create();
        manager.Get<FirstLaunchData>().IsFirstLaunch = false;
        manager.Get<PlayerChestsState>().ChestsJsonData = {"{\"a\":1}", "b"};
        manager.Get<PlayerChestsState>().CurrentChestIndex = 2;
        manager.Save<FirstLaunchData>();  // the last flush time starts at 0: written at once
        EXPECT_EQ(Text(kMain), "{\"IsFirstLaunch\":false}");
        EXPECT_EQ(Text(kBackup), "") << "the text it replaced";
        manager.Get<FirstLaunchData>().IsFirstLaunch = true;
        // Changing a record does not queue it. Without a Save before it, even the hard save leaves
        // the old text in place.
        manager.HardSaveAllData();
        EXPECT_EQ(Text(kMain), "{\"IsFirstLaunch\":false}") << "nothing queued, nothing written";
        manager.Save<PlayerChestsState>();  // throttled, then flushed when the world goes
    }
    // The store outlives the world, so the second manager reads what the first one flushed as it
    // was destroyed.
    ResetWorld();
    PlayerDataManager& again = Create();
    EXPECT_FALSE(again.Get<FirstLaunchData>().IsFirstLaunch);
    EXPECT_EQ(again.Get<PlayerChestsState>().CurrentChestIndex, 2);
    EXPECT_EQ(again.Get<PlayerChestsState>().ChestsJsonData, (std::vector<std::string>{"{\"a\":1}", "b"}));
}

// One way in which a main text can be unusable; the name becomes part of the test's name, where
// GoogleTest allows just letters, digits and underscores.
struct CorruptRow {
    const char* name;
    const char* main;
};

// Joins the fixture with the parameter interface, so TEST_P can use both the store helpers and
// GetParam.
class CorruptMainRecord : public PlayerDataManagerTest, public ::testing::WithParamInterface<CorruptRow> {};

TEST_P(CorruptMainRecord, IsRecoveredFromTheBackupAndKept) {
    Prefill(kMain, GetParam().main);
    Prefill(kBackup, "{\"IsFirstLaunch\":false}");
    PlayerDataManager& manager = Create();
    EXPECT_FALSE(manager.Get<FirstLaunchData>().IsFirstLaunch);
    EXPECT_EQ(Text(kMain), "{\"IsFirstLaunch\":false}") << "the backup replaces the main text";
    // The unreadable text is copied aside before the backup overwrites the main key, so nothing
    // the player had stored is lost.
    EXPECT_EQ(Text("Brimtoll_Unreadable_FirstLaunchData"), GetParam().main);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning,
                               "PlayerDataManager: the stored FirstLaunchData could not be read; its backup is used "
                               "(the unreadable text is kept under Brimtoll_Unreadable_FirstLaunchData)"));
}

// The rows cover text that is no JSON, JSON that is cut off, a field of the wrong type, and valid
// JSON that is not an object.
INSTANTIATE_TEST_SUITE_P(Rows, CorruptMainRecord,
                         ::testing::Values(CorruptRow{"NotJson", "not json"}, CorruptRow{"Truncated", "{\"IsFirstLaunch\":"},
                                           CorruptRow{"WrongType", "{\"IsFirstLaunch\":\"yes\"}"},
                                           CorruptRow{"Scalar", "42"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerDataManagerTest, AFloatBeyondFloatRangeIsUnreadableNotStoredAsNull) {
    // The largest float is about 3.4e38, so 1e39 is a valid JSON number that the field cannot
    // hold. The whole record is then treated as unreadable, and its valid FirstOpenCheck comes
    // from the backup as well.
    Prefill("Brimtoll_AdsData", "{\"FirstOpenCheck\":true,\"TimeWithoutInters\":1e39}");
    Prefill("Brimtoll_Previous_AdsData", "{\"FirstOpenCheck\":true,\"TimeWithoutInters\":5.0}");
    PlayerDataManager& manager = Create();
    EXPECT_EQ(manager.Get<AdsData>().TimeWithoutInters, 5.0f);
    EXPECT_TRUE(manager.Get<AdsData>().FirstOpenCheck);
    EXPECT_EQ(Text("Brimtoll_Unreadable_AdsData"), "{\"FirstOpenCheck\":true,\"TimeWithoutInters\":1e39}");
    manager.Save<AdsData>();
    // A field missing from the stored text is written with its default, and 5.0 keeps its decimal
    // part.
    EXPECT_EQ(Text("Brimtoll_AdsData"), "{\"IsInterGradePeriodOver\":false,\"FirstOpenCheck\":true,\"TimeWithoutInters\":5.0}");
}

TEST_F(PlayerDataManagerTest, TextThatLooksLikeJsonButDoesNotReadIsLogged) {
    Prefill(kMain, "{\"IsFirstLaunch\":}");
    Create();
    bool logged = false;
    // Recovery adds log lines of its own, so the search covers the whole log instead of one
    // position.
    for (const auto& line : log().Lines()) logged |= line.text.starts_with("JsonReaderException ");
    EXPECT_TRUE(logged);
}

TEST_F(PlayerDataManagerTest, BothCorruptGiveTheDefaultAndLoseNothing) {
    Prefill(kMain, "{broken");
    Prefill(kBackup, "also broken");
    PlayerDataManager& manager = Create();
    EXPECT_TRUE(manager.Get<FirstLaunchData>().IsFirstLaunch);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning,
                               "PlayerDataManager: neither the stored FirstLaunchData nor a backup of it could be read; "
                               "a new record is used (the unreadable texts are kept under "
                               "Brimtoll_Unreadable_FirstLaunchData and Brimtoll_Unreadable_Previous_FirstLaunchData)"));
    EXPECT_EQ(Text(kMain), "{broken") << "keys unchanged by the load";
    EXPECT_EQ(Text(kBackup), "also broken");

    // Two saves later the main key and its backup hold new texts; the unreadable ones survive.
    manager.Save<FirstLaunchData>();
    // Ten seconds are past the five second limit, so the second save is written at once as well
    // and turns the first one's text into the backup.
    DeviceClock::Advance(TimeSpan(0, 0, 10));
    manager.Get<FirstLaunchData>().IsFirstLaunch = false;
    manager.Save<FirstLaunchData>();
    EXPECT_EQ(Text(kMain), "{\"IsFirstLaunch\":false}");
    EXPECT_EQ(Text(kBackup), "{\"IsFirstLaunch\":true}");
    EXPECT_EQ(Text("Brimtoll_Unreadable_FirstLaunchData"), "{broken");
    EXPECT_EQ(Text("Brimtoll_Unreadable_Previous_FirstLaunchData"), "also broken");
}

// Times below count from the first flush. At 1 second a save is queued, at 5 a save of the same
// pending type returns early, at 4 another type is queued too, and back at 5 a third type triggers
// the flush of all three.
TEST_F(PlayerDataManagerTest, SavesFlushAtMostOncePerFiveSeconds) {
    PlayerDataManager& manager = Create();
    FirstLaunchData& record = manager.Get<FirstLaunchData>();
    record.IsFirstLaunch = false;
    const int commits = store->CommitCount();
    manager.Save<FirstLaunchData>();
    EXPECT_EQ(store->CommitCount(), commits + 1);

    DeviceClock::Advance(TimeSpan(0, 0, 1));
    record.IsFirstLaunch = true;
    manager.Save<FirstLaunchData>();
    EXPECT_EQ(manager.PendingWrites(), 1u);
    EXPECT_EQ(Text(kMain), "{\"IsFirstLaunch\":false}") << "queued, not written";

    // 5 s after the flush: a Save of the pending type still returns at once.
    DeviceClock::Advance(TimeSpan(0, 0, 4));
    // The limit is inclusive: exactly five seconds after the flush, saving is allowed again.
    EXPECT_TRUE(manager.CanSaveData());
    manager.Save<FirstLaunchData>();
    EXPECT_EQ(manager.PendingWrites(), 1u);
    // 4 s after the flush is not enough for another type either.
    DeviceClock::Advance(TimeSpan(0, 0, -1));
    EXPECT_FALSE(manager.CanSaveData());
    manager.Save<AdsData>();
    EXPECT_EQ(manager.PendingWrites(), 2u);
    DeviceClock::Advance(TimeSpan(0, 0, 1));
    // Changed after AdsData was queued. The queue holds types and not texts, so the flush below
    // writes 0.1.
    manager.Get<AdsData>().TimeWithoutInters = 0.1f;
    manager.Save<AdsData>();  // pending: returns at once
    EXPECT_EQ(manager.PendingWrites(), 2u);
    // A type that is already pending returns before the throttle is checked, so it takes a type
    // outside the queue to start the flush.
    manager.Save<PlayerChestsState>();  // passes the throttle and flushes the whole queue
    EXPECT_EQ(manager.PendingWrites(), 0u);
    EXPECT_EQ(Text(kMain), "{\"IsFirstLaunch\":true}");
    EXPECT_EQ(Text("Brimtoll_AdsData"),
              "{\"IsInterGradePeriodOver\":false,\"FirstOpenCheck\":false,\"TimeWithoutInters\":0.1}")
        << "the state at flush time";
}

TEST_F(PlayerDataManagerTest, PauseQuitAndAClockSetBackFlushTheQueue) {
    PlayerDataManager& manager = Create();
    manager.Save<AdsData>();
    // The save before this one was written at once and started the five seconds, so this one waits
    // in the queue.
    manager.Save<FirstLaunchData>();
    ASSERT_EQ(manager.PendingWrites(), 1u);
    world().SetApplicationPause(false);
    world().SetApplicationPause(true);
    EXPECT_EQ(manager.PendingWrites(), 0u);
    EXPECT_TRUE(store->Read(kMain).has_value());

    manager.Save<PlayerChestsState>();
    ASSERT_EQ(manager.PendingWrites(), 1u);
    // An hour back (daylight saving, a debug offset): the write does not wait for the hour.
    DeviceClock::Advance(TimeSpan(-1, 0, 0));
    // The last flush now lies an hour in the future. A negative elapsed time counts as permission
    // to write, and both queued records go out together.
    manager.Save<AdsData>();
    EXPECT_EQ(manager.PendingWrites(), 0u);

    manager.Get<AdsData>().FirstOpenCheck = true;
    // One second after that flush the throttle holds again, which leaves AdsData queued for Quit
    // to write.
    DeviceClock::Advance(TimeSpan(0, 0, 1));
    manager.Save<AdsData>();
    ASSERT_EQ(manager.PendingWrites(), 1u);
    world().Quit();
    EXPECT_EQ(Text("Brimtoll_AdsData"),
              "{\"IsInterGradePeriodOver\":false,\"FirstOpenCheck\":true,\"TimeWithoutInters\":0.0}");
}

TEST_F(PlayerDataManagerTest, ClearAllKeepsTheBackups) {
    PlayerDataManager& manager = Create();
    manager.Get<FirstLaunchData>().IsFirstLaunch = false;
    manager.Save<FirstLaunchData>();
    manager.Get<FirstLaunchData>().IsFirstLaunch = true;
    manager.HardSaveAllData();
    // This is the save that queues the changed record; the hard save before it found an empty
    // queue. The next one writes true to the main key and moves false to the backup.
    manager.Save<FirstLaunchData>();
    manager.HardSaveAllData();
    manager.ClearAll();
    EXPECT_FALSE(store->Read(kMain).has_value());
    EXPECT_EQ(Text(kBackup), "{\"IsFirstLaunch\":false}");
    // Clearing also drops the loaded records, so Get throws until a new manager has loaded them
    // again.
    EXPECT_THROW(manager.Get<FirstLaunchData>(), std::out_of_range);

    ResetWorld();
    // The backup still says false, so reading true shows that a missing main text leads to
    // defaults and not to recovery.
    PlayerDataManager& again = Create();
    EXPECT_TRUE(again.Get<FirstLaunchData>().IsFirstLaunch) << "an empty main key means defaults";
}

}  // namespace
