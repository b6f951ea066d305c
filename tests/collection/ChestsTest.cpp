// Chest slots, their saved record and the chest manager over an in-memory store that outlives
// the world, so Restart is a new launch on the same save with the device clock moved on.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "collection/PlayerChestsState.h"
#include "collection/chests/ChestManager.h"
#include "collection/chests/ChestPersistenceService.h"
#include "collection/chests/PlayerChestSlot.h"
#include "collection/records/ClashChestsRemoteConfig.h"
#include "core/data/PlayerDataManager.h"
#include "core/features/FeatureConfiguration.h"
#include "core/features/FeatureManager.h"
#include "core/ftue/FlowConfiguration.h"
#include "core/ftue/FlowController.h"
#include "modes/CupData.h"
#include "platform/device/LocalNotifications.h"
#include "platform/json/Json.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/DeviceClock.h"
#include "services/LocalNotificationManager.h"
#include "tests/collection/ChestsFixture.h"

namespace {

using engine::system::DateTime;
using engine::system::DeviceClock;
using engine::system::TimeSpan;
using UI = ClashChestStateSwitcher::State;

using chests_testing::Kind;

// Tests chest slots, their saved records and the ChestManager that moves chests through winning,
// unlocking and opening. Boot builds one launch in a fixed order, the feature switches, then the
// saved data, then the manager, and Restart saves, throws the world away, moves the clock and
// boots again. Time passes when a test advances DeviceClock, and a running manager notices it on
// the next stepped frame. The remote record stays shared with the running game, so many tests
// change its values in the middle and expect the next call to use them.
class ChestsTest : public chests_testing::ChestsFixture {
protected:
    void SetUp() override {
        ChestsFixture::SetUp();
        remote->MaxSlots = 4;
        // Entry 0 is the first chest given to a player; CurrentChestIndex then counts on through
        // this list.
        remote->InitialChestsOrder = {"Common", "Rare", "Common"};
        remote->EpicChestWaitTimeInSeconds = 7200;
        // The None kind has its own fallback of 120 s, unlike the default 60 s, so a test can see
        // which of the two unlock times was used.
        kinds = {Kind("None", 1, CardRarity::None, 120.0f), Kind("Common", 1, CardRarity::Common),
                 Kind("Rare", 3, CardRarity::Rare), Kind("Epic", 2, CardRarity::Epic),
                 Kind("Trophy", 1, CardRarity::Rare, 60.0f, ChestData::WinType::Cup)};
        // The table holds the same shared objects as the list, so comparing a slot's chest with a
        // table entry checks for that very object.
        for (const auto& kind : kinds) table[kind->chestName] = kind;
    }
    // One launch: the feature switches, the saved records and, unless `managerToo` is false, the
    // chest manager, one frame on. `notificationStep` opens the flow's notification step.
    ChestManager* Boot(bool managerToo = true, bool notificationStep = false) {
        auto features = std::make_shared<Trevant::Features::FeatureConfiguration>();
        features->ClashChestsConfig.Initialize(remote);
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(features);
        FeatureManager::Initialize([] { return 1; });
        // Without this flow the notification step counts as closed, and a started chest then
        // stores -1 as its notification id.
        if (notificationStep) {
            auto flow = std::make_shared<Trevant::Features::FTUE::FlowConfiguration>();
            flow->FlowLevels = {{0, Trevant::Features::FTUE::Feature::LocalNotification}};
            CreateObject("Flow").AddComponent<Trevant::Features::FTUE::FlowController>().SetFlowConfiguration(flow);
        }
        CreateObject("PlayerDataManager").AddComponent<Data::PlayerDataManager>();
        CreateObject("Notifications").AddComponent<Trevant::Features::LocalNotification::LocalNotificationManager>();
        // Forgets the manager of the former world. After Boot(false) it stays null, so such a test
        // must not use Slot.
        manager = nullptr;
        if (managerToo) {
            engine::GameObject& object = CreateObject("ChestManager");
            // The object is inactive until the chest kinds are set, because loading looks up saved
            // chests by name among them.
            object.SetActive(false);
            manager = &object.AddComponent<ChestManager>();
            manager->_allChests = kinds;
            object.SetActive(true);
        }
        // The first chest is handed out one frame after loading, so without this step slot 0 of a
        // new player would still be empty.
        StepFrames(1);
        return manager;
    }

    ChestManager* Restart(TimeSpan later) {
        // The save must come before ResetWorld, which destroys the data manager holding the
        // records.
        Data::PlayerDataManager::Instance()->HardSaveAllData();
        ResetWorld();
        // The clock moves while no world exists, so the time counts as spent with the game closed.
        // References to slots taken before Restart are dead by now.
        DeviceClock::Advance(later);
        return Boot();
    }

    // Gives the live record and not a copy: tests plant saved texts and indexes through it.
    PlayerChestsState& Saved() { return Data::PlayerDataManager::Instance()->Get<PlayerChestsState>(); }
    PlayerChestSlot& Slot(int i) { return manager->ChestSlots.at(static_cast<std::size_t>(i)); }
    engine::device::LocalNotifications& Device() { return world().Service<engine::device::LocalNotifications>(); }

    std::vector<std::shared_ptr<const ChestData>> kinds;
    PlayerChestSlot::ChestTable table;
    ChestManager* manager = nullptr;
};

// ---- the slot ----

TEST_F(ChestsTest, SlotRecordIsOneJsonObjectPerSlotAndReadsBack) {
    Boot(false);
    // One slot per case: a chest with its timer running, a chest not started, and an empty slot.
    std::vector<PlayerChestSlot> slots(3);
    slots[0].AssignChest(table.at("Rare"), 0);
    slots[0].GamesWonForPreUnlock = 3;
    ASSERT_TRUE(slots[0].StartUnlocking());
    slots[1].AssignChest(table.at("Common"), 1);
    ChestPersistenceService service;
    service.SaveAllSlotsState(&slots);

    const auto& texts = Saved().ChestsJsonData;
    ASSERT_EQ(texts.size(), 3u);
    const std::string never = texts[1];
    // The text is checked in two pieces, before and after lastOnlineTimeTicks, so the time of
    // saving is not part of the comparison. State 1 is a locked chest, and 1800.0 shows that whole
    // seconds keep their decimal.
    EXPECT_EQ(never.substr(0, never.find("\"lastOnlineTimeTicks\"")),
              "{\"chestDataName\":\"Common\",\"state\":1,\"remainingUnlockTime\":1800.0,");
    EXPECT_NE(never.find("\"unlockStartTimeTicks\":0,\"gamesWonForPreUnlock\":0,\"slotIndex\":1,\"adsWatchedCount\":0}"),
              std::string::npos)
        << never;
    EXPECT_EQ(texts[2].substr(0, 33), "{\"chestDataName\":\"\",\"state\":0,\"re");
    PlayerChestSlot::ChestSlotSaveData started;
    ASSERT_TRUE(engine::json::Json::FromJson(texts[0], started).Ok());
    EXPECT_EQ(started.unlockStartTimeTicks, DeviceClock::UtcNow().ToBinary());
    // The binary form of a date keeps its kind in the top two bits above the ticks, and bit 62
    // marks UTC. Losing it would make the date read back as one of another kind.
    EXPECT_NE(started.unlockStartTimeTicks & (std::int64_t{1} << 62), 0) << "a UTC binary date";

    std::vector<PlayerChestSlot> loaded;
    // The target starts out empty: the load itself creates as many slots as it is asked for.
    service.LoadAllSlotsState(&loaded, table, 3);
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded[0].CurrentChest, table.at("Rare"));
    EXPECT_EQ(loaded[0].State, ChestSlotState::Unlocking);
    EXPECT_EQ(loaded[0].UnlockStartTime, slots[0].UnlockStartTime);
    // The clock did not move between saving and loading, so the full 3600 s of a Rare chest
    // remain.
    EXPECT_FLOAT_EQ(loaded[0].RemainingUnlockTime, 3600.0f);
    EXPECT_EQ(loaded[1].State, ChestSlotState::Locked);
    EXPECT_EQ(loaded[1].SlotIndex, 1);
    // A timer that was not started is stored as 0 ticks and comes back as the zero date.
    EXPECT_EQ(loaded[1].UnlockStartTime.Ticks(), 0);
    EXPECT_EQ(loaded[2].State, ChestSlotState::Empty);
    EXPECT_FALSE(loaded[2].CurrentChest);
}

TEST_F(ChestsTest, LoadKeepsMaxSlotsAndEmptiesWhatCannotBeRead) {
    Boot(false);
    ChestPersistenceService service;
    PlayerChestSlot good;
    good.AssignChest(table.at("Epic"), 0);
    const std::string goodText = engine::json::Json::ToJson(good.GetSaveData());
    // Five records for four slots: a good one, a chest name missing from the table, broken JSON, a
    // JSON null and a good one beyond the limit.
    Saved().ChestsJsonData = {goodText, "{\"chestDataName\":\"Gone\",\"state\":1}", "{not json", "null", goodText};

    std::vector<PlayerChestSlot> slots(6);
    // The six slots passed in are cut down to four. A bad record empties its own slot and does not
    // stop the others from loading.
    service.LoadAllSlotsState(&slots, table, 4);
    ASSERT_EQ(slots.size(), 4u) << "only the first MaxSlots";
    EXPECT_EQ(slots[0].CurrentChest, table.at("Epic"));
    for (int i : {1, 2, 3}) EXPECT_EQ(slots[static_cast<std::size_t>(i)].State, ChestSlotState::Empty) << i;
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Could not find ChestData with name: Gone during load. Resetting slot."));
    // The middle of this message is the parser's own text, so only its start and end are compared.
    EXPECT_TRUE(std::any_of(log().Lines().begin(), log().Lines().end(), [](const engine::LogLine& line) {
        return line.level == engine::LogLevel::Error && line.text.starts_with("Error loading chest slot 2: ") &&
               line.text.ends_with(". Corrupted data? Resetting slot.");
    }));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "Failed to parse JSON for chest slot 3, or JSON was null. Resetting slot."));
    // The load reads the stored list without trimming it, so the fifth record is still there if
    // MaxSlots is raised later.
    EXPECT_EQ(Saved().ChestsJsonData.size(), 5u) << "nothing stored is dropped by a load";

    Saved().ChestsJsonData = {goodText};
    // The opposite case, one record for three slots: those without a record come up empty.
    service.LoadAllSlotsState(&slots, table, 3);
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[1].State, ChestSlotState::Empty);
    EXPECT_EQ(slots[2].State, ChestSlotState::Empty);
}

// The time comes from the remote record by rarity, and a value of zero or less there gives way to
// the chest's own fallback. Common at -5 therefore takes the 60 s that Kind sets by default.
TEST_F(ChestsTest, UnlockTimeFromTheRemoteRarityElseTheChestsOwn) {
    Boot(false);
    EXPECT_FLOAT_EQ(PlayerChestSlot::GetUnlockTime(*table.at("Rare")), 3600.0f);
    EXPECT_FLOAT_EQ(PlayerChestSlot::GetUnlockTime(*table.at("None")), 120.0f) << "a remote 0 falls back";
    remote->CommonChestWaitTimeInSeconds = -5;
    EXPECT_FLOAT_EQ(PlayerChestSlot::GetUnlockTime(*table.at("Common")), 60.0f);
}

TEST_F(ChestsTest, UiStateByWinsAndTimer) {
    Boot(false);
    // A one-win chest without its win looks empty although the slot is taken, while a chest
    // needing more wins shows as in progress from 0 wins on.
    const struct {
        const char* kind;
        int wins;
        UI expected;
    } cases[] = {{"Common", 0, UI::Empty}, {"Common", 1, UI::ReadyToUnlock}, {"Rare", 1, UI::InProgress},
                 {"Rare", 3, UI::ReadyToUnlock}, {"Epic", 0, UI::InProgress}};
    for (const auto& c : cases) {
        PlayerChestSlot slot;
        slot.AssignChest(table.at(c.kind), 0);
        slot.GamesWonForPreUnlock = c.wins;
        EXPECT_EQ(slot.GetUIState(), c.expected) << c.kind << " " << c.wins;
        // Asking for the state also stores the answer in PreviousState, so GetUIState is not a
        // plain read and an extra call can hide a change.
        EXPECT_EQ(slot.PreviousState, c.expected);
    }
    PlayerChestSlot slot;
    EXPECT_EQ(slot.GetUIState(), UI::Empty);
    // Filling a slot this way sets the wins to what the chest needs, 3 for Rare, so its timer can
    // be started directly.
    slot.BecomeOccupiedWithReadyChest(table.at("Rare"), 2);
    EXPECT_EQ(slot.GamesWonForPreUnlock, 3);
    ASSERT_TRUE(slot.StartUnlocking());
    EXPECT_EQ(slot.GetUIState(), UI::Unlocking);
    // A slot in use refuses the new chest, logs an error and keeps both its chest and its timer.
    slot.BecomeOccupiedWithReadyChest(table.at("Common"), 0);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "Attempted to call BecomeOccupiedWithReadyChest on a non-empty slot. Slot state: Unlocking"));
    EXPECT_EQ(slot.CurrentChest, table.at("Rare"));
}

TEST_F(ChestsTest, TimerRunsOnTheUtcClockAcrossARestartWithSpeedUps) {
    manager = Boot();
    ASSERT_EQ(Slot(0).CurrentChest, table.at("Common")) << "the first chest of the initial order";
    // Assigning null leaves the slot as it is: the last check of this test, two launches later,
    // still finds the first chest here.
    Slot(0).AssignChest(nullptr, 0);
    Slot(1).BecomeOccupiedWithReadyChest(table.at("Rare"), 1);  // a 3600 s chest
    manager->StartUnlockingChest(&Slot(1));
    ASSERT_EQ(Slot(1).State, ChestSlotState::Unlocking);
    manager->RequestAdToReduceTime(1);  // no ads here: the pending speed-up waits for its result
    manager->OnRVWatched(true);
    EXPECT_EQ(Slot(1).AdsWatchedCount, 1);
    // 3600 s less one speed-up of 900 s.
    EXPECT_FLOAT_EQ(Slot(1).RemainingUnlockTime, 2700.0f);
    // A reduction of nothing must not count as a watched video either.
    Slot(1).ReduceUnlockTime(0.0f);
    EXPECT_EQ(Slot(1).AdsWatchedCount, 1) << "a reduction of 0 changes nothing";

    manager = Restart(TimeSpan::FromSeconds(1000));
    EXPECT_EQ(Slot(1).State, ChestSlotState::Unlocking);
    // 2700 s less 1000 s away. Had the speed-up been lost in the save, 2600 s would be left.
    EXPECT_NEAR(Slot(1).RemainingUnlockTime, 1700.0f, 0.01f);
    DeviceClock::Advance(TimeSpan::FromSeconds(100));
    StepFrames(1);
    // While the game runs, the remaining time again follows the clock and not the number of
    // frames: one frame takes off the whole 100 s.
    EXPECT_NEAR(Slot(1).RemainingUnlockTime, 1600.0f, 0.01f);

    // Closed for an hour: ready on the next launch, nothing left.
    manager = Restart(TimeSpan::FromHours(1));
    EXPECT_EQ(Slot(1).State, ChestSlotState::ReadyToOpen);
    EXPECT_FLOAT_EQ(Slot(1).RemainingUnlockTime, 0.0f);
    EXPECT_EQ(Slot(0).CurrentChest, table.at("Common")) << "the first chest stays";
}

// ---- the manager ----

TEST_F(ChestsTest, FirstChestOnceOneFrameAfterLoading) {
    manager = Boot();
    EXPECT_EQ(Slot(0).CurrentChest, table.at("Common"));
    EXPECT_EQ(Slot(0).State, ChestSlotState::Locked);
    // The index names the next entry of the initial order, so it stands at 1 once entry 0 has been
    // given.
    EXPECT_EQ(Saved().CurrentChestIndex, 1);
    EXPECT_TRUE(Saved().HasReceivedInitialChest);
    for (int i : {1, 2, 3}) EXPECT_EQ(Slot(i).State, ChestSlotState::Empty);
    Slot(0).ResetSlot();
    // Puts the emptied slot into the record that Restart then writes out. HasReceivedInitialChest
    // is what keeps a new first chest from filling the slot.
    manager->SaveChestsState();
    manager = Restart({});
    EXPECT_EQ(Slot(0).State, ChestSlotState::Empty) << "the first chest comes once per player";
    EXPECT_EQ(Saved().CurrentChestIndex, 1);
}

TEST_F(ChestsTest, OneWinChestMovesDownAndAFollowUpTakesItsSlot) {
    manager = Boot();
    // Leaves a gap in slot 0 below a one-win chest in slot 1, the situation in which a completed
    // chest moves down.
    Slot(0).ResetSlot();
    Slot(1).AssignChest(table.at("Common"), 1);
    // One win does three things in turn: it completes the Common chest, moves it to the first
    // empty slot, and puts the next chest of the order into the slot it left.
    manager->OnRaceQualified();
    EXPECT_EQ(Slot(0).CurrentChest, table.at("Common"));
    EXPECT_EQ(Slot(0).SlotIndex, 0);
    EXPECT_EQ(Slot(0).GetUIState(), UI::ReadyToUnlock);
    EXPECT_EQ(Slot(1).CurrentChest, table.at("Rare")) << "entry 1 of the initial order";
    EXPECT_EQ(Slot(1).GamesWonForPreUnlock, 0);
    EXPECT_EQ(Saved().CurrentChestIndex, 2);
    // There are four texts because empty slots are written too, one record for each slot.
    EXPECT_EQ(Saved().ChestsJsonData.size(), 4u) << "saved";

    // A multi-win chest collects and never moves; a cup unlock does not count for it.
    CupData cup(CupSettings{}, 0);
    const std::string before = Saved().ChestsJsonData[1];
    DeviceClock::Advance(TimeSpan::FromSeconds(5));
    // Rare is a race chest, so a cup leaves its count at 0 and says so in the log.
    manager->OnCupUnlocked(cup);
    EXPECT_EQ(Slot(1).GamesWonForPreUnlock, 0);
    EXPECT_TRUE(log().Contains("OnCupUnlocked: Active chest 'Rare' not Cup type."));
    // The same chest does take a race win, 1 of the 3 it needs, and stays in slot 1 because it is
    // not complete.
    manager->OnRaceQualified();
    EXPECT_EQ(Slot(1).GamesWonForPreUnlock, 1);
    EXPECT_EQ(Slot(1).CurrentChest, table.at("Rare"));
    EXPECT_EQ(Slot(0).GamesWonForPreUnlock, 1) << "the moved chest keeps its win and waits for its timer";
}

TEST_F(ChestsTest, AWinWithNoCollectingChestAddsOneAndCountsForIt) {
    // The order is changed before Boot, since the first chest is taken from it as the manager
    // starts.
    remote->InitialChestsOrder = {"Rare", "Common", "Common"};
    manager = Boot();
    Slot(0).GamesWonForPreUnlock = 3;  // the first chest is done collecting
    // No chest is collecting, so the win first brings entry 1 into slot 1 and is counted for it.
    // That completes the one-win chest, which calls entry 2 into slot 2, and the index goes from 1
    // to 3.
    manager->OnRaceQualified();
    EXPECT_EQ(Slot(1).CurrentChest, table.at("Common"));
    EXPECT_EQ(Slot(1).GamesWonForPreUnlock, 1) << "counted at once; it sits in the first empty slot, so it stays";
    EXPECT_EQ(Slot(2).CurrentChest, table.at("Common")) << "the completed chest calls for a second follow-up";
    EXPECT_EQ(Saved().CurrentChestIndex, 3);

    // All slots full and locked: a completing win adds nothing.
    Slot(3).AssignChest(table.at("Epic"), 3);
    Slot(3).GamesWonForPreUnlock = 1;
    // Completes slot 2, so that the Epic chest in slot 3, at 1 of 2 wins, is the one left to take
    // the next win.
    Slot(2).GamesWonForPreUnlock = 1;
    manager->OnRaceQualified();
    EXPECT_EQ(Slot(3).GamesWonForPreUnlock, 2);
    EXPECT_TRUE(log().Contains("FollowUpChestService: No empty slots available for a new follow-up chest."));
    // Now no chest collects and no slot is free, so the win finds nowhere to go and is just
    // logged.
    manager->OnRaceQualified();
    EXPECT_TRUE(log().Contains("OnRaceQualified: No active slot."));
}

TEST_F(ChestsTest, WeightedRollPicksByWeightOnceTheOrderIsUsed) {
    manager = Boot();
    remote->NoneChestDropWeight = remote->CommonChestDropWeight = remote->RareChestDropWeight = 0;
    remote->EpicChestDropWeight = 5;
    // A weight of 0 takes a kind out of the roll, so Epic is certain; twenty rolls make a lucky
    // pass unlikely.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(manager->RollChest(), "Epic");
    remote->NoneChestDropWeight = remote->CommonChestDropWeight = remote->RareChestDropWeight = remote->EpicChestDropWeight = 1;
    const struct {
        double unit;
        // With four weights of 1 the scripted fraction is scaled to the total of 4: 0.3 gives 1.2,
        // which falls on entry 1, Common, and 0.99 gives 3.96, which falls on entry 3, Epic.
        const char* name;
    } rolls[] = {{0.0, "None"}, {0.3, "Common"}, {0.6, "Rare"}, {0.99, "Epic"}};  // r = 0, 1, 2, 3
    for (const auto& roll : rolls) {
        engine::Random::Script({roll.unit});
        EXPECT_EQ(manager->RollChest(), roll.name) << roll.unit;
    }
    remote->NoneChestDropWeight = remote->CommonChestDropWeight = remote->RareChestDropWeight = remote->EpicChestDropWeight = 0;
    // A total weight of 0 gives no name at all, and callers have to handle that.
    EXPECT_FALSE(manager->RollChest().has_value());

    Saved().CurrentChestIndex = 1;
    EXPECT_EQ(manager->GetNextChest(), table.at("Rare")) << "the initial order first";
    // Index 3 is past the three entries of the order, so the choice passes to the weighted roll.
    Saved().CurrentChestIndex = 3;
    EXPECT_EQ(manager->GetNextChest(), nullptr) << "then the roll, which names nothing with every weight 0";
    remote->RareChestDropWeight = 2;
    EXPECT_EQ(manager->GetNextChest(), table.at("Rare"));
    remote->InitialChestsOrder.clear();
    // Even index 0 lies past the end of an empty order, so the first choice is already a roll.
    Saved().CurrentChestIndex = 0;
    EXPECT_EQ(manager->GetNextChest(), table.at("Rare")) << "an absent order is empty";
}

TEST_F(ChestsTest, OneTimerAtATimeAndASpeedUpThatFinishesOpensThePack) {
    manager = Boot();
    // Two chests are ready to start at once, so the second start below can fail for one reason
    // only: the timer already running.
    Slot(1).BecomeOccupiedWithReadyChest(table.at("Common"), 1);
    Slot(0).GamesWonForPreUnlock = 1;
    int started = 0;
    auto startedSub = manager->StartUnlockEvent.Subscribe([&] { ++started; });
    manager->StartUnlockingChest(&Slot(0));
    manager->StartUnlockingChest(&Slot(1));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Another chest is already unlocking."));
    EXPECT_EQ(Slot(1).State, ChestSlotState::Locked);
    // The refused start raises no event, so listeners see exactly one.
    EXPECT_EQ(started, 1);

    // 1800 s off against 1000 s left: a speed-up longer than the remaining time finishes the
    // chest.
    remote->AdTimeReductionInSeconds = 1800;
    DeviceClock::Advance(TimeSpan::FromSeconds(800));  // 1000 s left
    StepFrames(1);
    int reduced = 0;
    auto reducedSub = manager->ReduceTimeEvent.Subscribe([&](PlayerChestSlot&) { ++reduced; });
    // A video result without a request has no slot to go to; the index then stands at -1 and the
    // result is refused with an error.
    manager->OnRVWatched(true);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Invalid slot index -1.")) << "no request pending";
    manager->RequestAdToReduceTime(0);
    // A video that was broken off keeps the request, so the next result still applies to slot 0
    // without asking again.
    manager->OnRVWatched(false);
    EXPECT_EQ(Slot(0).State, ChestSlotState::Unlocking) << "a video not completed changes nothing";
    manager->OnRVWatched(true);
    // Three results came in, but only the completed one with a request behind it raised the event.
    EXPECT_EQ(reduced, 1);
    EXPECT_EQ(Slot(0).State, ChestSlotState::Empty) << "ready after the speed-up, and opened into its pack at once";
    EXPECT_FALSE(Slot(0).CurrentChest);

    manager->StartUnlockingChest(&Slot(1));
    EXPECT_EQ(Slot(1).State, ChestSlotState::Unlocking) << "the other chest may start now";
    int finished = 0;
    auto finishedSub = manager->FinishUnlockEvent.Subscribe([&] { ++finished; });
    // This chest finishes by its timer and waits as ReadyToOpen, unlike the one above, which a
    // speed-up finished and opened in one go.
    DeviceClock::Advance(TimeSpan::FromSeconds(1800));
    StepFrames(1);
    EXPECT_EQ(Slot(1).State, ChestSlotState::ReadyToOpen);
    EXPECT_EQ(finished, 1);
    PlayerChestSlot::ChestSlotSaveData saved;
    // Read from the record without saving first, which proves that the manager saved when the
    // chest became ready.
    ASSERT_TRUE(engine::json::Json::FromJson(Saved().ChestsJsonData[1], saved).Ok());
    EXPECT_EQ(saved.state, static_cast<int>(ChestSlotState::ReadyToOpen)) << "saved once it became ready";
    // Opening a slot that is not ready is refused with a warning and changes nothing; the ready
    // one after it is emptied.
    manager->OpenChest(&Slot(2));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Cannot open chest in slot 0. State: Empty"));
    manager->OpenChest(&Slot(1));
    EXPECT_EQ(Slot(1).State, ChestSlotState::Empty);
}

TEST_F(ChestsTest, ReadyNotificationKeepsTheDevicesId) {
    // The second argument opens the notification step, without which no notification would be
    // scheduled.
    manager = Boot(true, true);
    Slot(0).GamesWonForPreUnlock = 1;
    manager->StartUnlockingChest(&Slot(0));
    // The key is made of the chest's name and its slot index, so equal chests in different slots
    // keep separate ids.
    const std::string key = "ChestManager_NotificationId_Common_0";
    EXPECT_EQ(Slot(0).NotificationPrefsKey(), key);
    // The id given by the device is stored under that key, so a later step, even after a restart,
    // can find the notification and cancel it.
    const int id = engine::storage::KeyValueStore::GetInt(key);
    const auto* scheduled = Device().Find(id);
    ASSERT_NE(scheduled, nullptr);
    EXPECT_EQ(scheduled->notification.fireTime, DateTime::Now() + TimeSpan::FromSeconds(1800));

    // A speed-up cancels it and schedules the new time.
    manager->RequestAdToReduceTime(0);
    manager->OnRVWatched(true);
    // The old notification has to go, or the player would be told at the old time as well.
    EXPECT_EQ(Device().Find(id), nullptr);
    const int again = engine::storage::KeyValueStore::GetInt(key);
    ASSERT_NE(Device().Find(again), nullptr);
    // 1800 s less the 900 s speed-up. The clock has not moved, so the new time counts from the
    // same moment as before.
    EXPECT_EQ(Device().Find(again)->notification.fireTime, DateTime::Now() + TimeSpan::FromSeconds(900));
}

TEST_F(ChestsTest, ClosedNotificationStepStoresMinusOne) {
    manager = Boot();
    Slot(0).GamesWonForPreUnlock = 1;
    manager->StartUnlockingChest(&Slot(0));
    // -1 stands for no notification scheduled and keeps this case apart from an id given by the
    // device.
    EXPECT_EQ(Slot(0).NotificationId(), -1);
}

}  // namespace
