/*
 * Checks how an event participant's data lives in the store, when the collect-to-win event can be
 * entered, and how reward amounts come out of the remote record. The fixture supplies the store
 * and a settable UTC clock, so the tests set a moment and then ask the record or settings about
 * it. Participant objects with the same event name and ID share their stored keys, so a value
 * written through one object is read through another. The last test puts a filled record into the
 * global configuration and restores a default one at its end, because that configuration outlives
 * the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "EventFixture.h"
#include "core/events/EventData.h"
#include "core/events/RewardSettings.h"
#include "core/features/FeatureManager.h"
#include "events/EventKDSettings.h"
#include "events/EventPlayerData.h"
#include "events/records/CollectToWinEventRemoteConfiguration.h"

namespace {

using Trevant::Features::EventData;
using Trevant::Features::CollectToWinEvent::EventPlayerData;

class EventParticipantsTest : public EventTest {};

// The second constructor argument is generateNew: with false the object reads defaults and leaves
// the store empty until a setter runs. Keys join the event name, the ID and the field, as in
// JurassicRace_3_ProfileProgress.
TEST_F(EventParticipantsTest, AFreshParticipantReadsItsDefaultsAndCleanForgetsEverything) {
    EventPlayerData opponent("JurassicRace", false, 3, 2);
    EXPECT_TRUE(store->Entries().empty()) << "nothing is written without generateNew";
    EXPECT_EQ(opponent.ProfileNameIndex.Value(), 0);
    EXPECT_EQ(opponent.ProfileCountryIndex.Value(), 0);
    EXPECT_EQ(opponent.ProfilePictureIndex.Value(), 0);
    EXPECT_EQ(opponent.ProfileCharacterID.Value(), "");
    EXPECT_EQ(opponent.GetProgress(), 0);
    EXPECT_FALSE(opponent.IsRaceComplete());
    EXPECT_EQ(opponent.winPosition.Value(), -1);
    EXPECT_EQ(opponent.GetDifficulty(), 2);
    EXPECT_EQ(opponent.ID(), 3);

    opponent.AddProgress(5);
    opponent.AddProgress(4);
    opponent.SetRaceComplete(true);
    opponent.SetWinPosition(1);
    EXPECT_TRUE(store->Read("JurassicRace_3_ProfileProgress").has_value());
    EXPECT_EQ(EventPlayerData("JurassicRace", false, 3, 2).GetProgress(), 9) << "a second object reads the store";

    // Generating a new identity under the same ID leaves the race results alone. The 2 passed to
    // the first object was not stored, so the 4 given here counts until SetDifficulty(1) writes a
    // value, which then beats the constructor's argument.
    EventPlayerData again("JurassicRace", true, 3, 4);
    EXPECT_EQ(again.GetProgress(), 9) << "a new identity keeps the progress";
    EXPECT_TRUE(again.IsRaceComplete());
    EXPECT_EQ(again.winPosition.Value(), 1);
    EXPECT_EQ(again.GetDifficulty(), 4) << "no difficulty stored: the one given at creation";
    again.SetDifficulty(1);
    EXPECT_EQ(EventPlayerData("JurassicRace", false, 3, 4).GetDifficulty(), 1);

    // Cleaning through the first object also removes the keys written through the other ones,
    // since the store is checked to be wholly empty.
    opponent.Clean();
    EXPECT_EQ(opponent.GetProgress(), 0);
    EXPECT_EQ(opponent.winPosition.Value(), -1);
    EXPECT_TRUE(store->Entries().empty());
}

// The collect-to-win window opens on Wednesday 00:00 for 48 hours; an activation blocks the
// next one until 49 hours after it.
TEST_F(EventParticipantsTest, TheWindowOpensAtItsScheduleAndAllowsOneActivation) {
    Trevant::Features::CollectToWinEvent::CollectToWinEventRemoteConfiguration record;
    EventData data("CollectToWinEvent");
    struct Case {
        DateTime now;
        bool available;
    };
    // The opening second is inside the window and the closing one is outside: Wednesday 00:00 plus
    // 48 hours is Friday 00:00, which already reads as unavailable.
    const Case cases[] = {{DateTime(2024, 3, 12, 23, 59, 59), false},
                          {DateTime(2024, 3, 13, 0, 0, 0), true},
                          {DateTime(2024, 3, 14, 23, 59, 59), true},
                          {DateTime(2024, 3, 15, 0, 0, 0), false}};
    for (const Case& c : cases) {
        SetNow(c.now);
        EXPECT_EQ(record.IsEventAvailable(data), c.available) << c.now.ToString("o");
        EXPECT_FALSE(record.IsEventActive(data)) << "never activated";
    }

    SetNow(DateTime(2024, 3, 13, 10, 0, 0));
    data.ActivateEvent();
    // The active period runs 48 hours from the activation, not from the window's opening, so it
    // ends on Friday at 10:00, ten hours after the window has shut.
    EXPECT_EQ(record.EventActiveEndDate(data), DateTime(2024, 3, 15, 10, 0, 0));
    EXPECT_FALSE(record.IsEventAvailable(data));
    SetNow(DateTime(2024, 3, 15, 10, 0, 0));
    EXPECT_TRUE(record.IsEventActive(data)) << "the end is inclusive";

    // A window twice as long shows the 49-hour margin inside one window.
    record.EventAvailableDuration = 120.0f;
    // With 120 hours the window reaches to Monday 00:00, so the activation alone decides here.
    // Wednesday 10:00 plus 49 hours is Friday 11:00: one second before it is still blocked, one
    // second after it is free.
    SetNow(DateTime(2024, 3, 15, 10, 59, 59));
    EXPECT_FALSE(record.IsEventAvailable(data));
    SetNow(DateTime(2024, 3, 15, 11, 0, 1));
    EXPECT_TRUE(record.IsEventAvailable(data));
}

TEST_F(EventParticipantsTest, SettingsReadTheRecordAndRewardLinesTakeTheirAmountFromThem) {
    Trevant::Features::CollectToWinEvent::CollectToWinEventRemoteConfiguration record;
    record.GemsRewardAmount = 42;
    record.CollectibleCountPerLevel = 5;
    // The configuration takes a shared copy of the local record, so the settings object built
    // below reads 42 and 5 through FeatureManager.
    FeatureManager::Configuration().CollectToWinEvent.Initialize(
        std::make_shared<Trevant::Features::CollectToWinEvent::CollectToWinEventRemoteConfiguration>(record));
    EventData data("CollectToWinEvent");
    const CollectToWinEventKDSettings settings(data);
    EXPECT_EQ(settings.GetGemsRewardAmount(), 42);
    EXPECT_EQ(settings.GetCollectibleCountPerLevel(), 5);
    // The race settings report 0 collectibles even though the collect-to-win record holds 5.
    EXPECT_EQ(JurassicRaceKDSettings(data).GetCollectibleCountPerLevel(), 0);

    SetNow(DateTime(2024, 3, 18, 12, 0, 0));  // Monday: outside the window
    EXPECT_FALSE(settings.GetIsEventAvailable());
    // The state outranks the schedule: the clock stays on Monday and only the event's state
    // changes between the two checks.
    data.SetState(Trevant::Features::EventStates::Activated);
    EXPECT_TRUE(settings.GetIsEventAvailable()) << "an activated event stays available";

    using Trevant::Features::Missions::MissionsRewardType;
    // Gems follow the 42 set above, while coins and card packs keep amounts this test leaves
    // untouched. The type 7 is outside the three kinds tested and yields 0 instead of failing.
    const std::pair<int, int> rows[] = {{static_cast<int>(MissionsRewardType::Coins), 750},
                                        {static_cast<int>(MissionsRewardType::Gems), 42},
                                        {static_cast<int>(MissionsRewardType::CardPack), 15},
                                        {7, 0}};
    for (const auto& [type, amount] : rows) {
        Trevant::Features::RewardSettings line;
        line.RewardType = static_cast<MissionsRewardType>(type);
        EXPECT_EQ(line.GetAmount(settings), amount) << type;
    }
    FeatureManager::Configuration().CollectToWinEvent.Initialize(
        std::make_shared<Trevant::Features::CollectToWinEvent::CollectToWinEventRemoteConfiguration>());
}

}  // namespace
