/*
 * Checks the life cycle of one event's saved data: activation, visits, games played, ending and
 * cleaning. EventData keeps its values in the store under keys that start with the prefix given to
 * its constructor, so two objects with the same prefix see the same event. Dates come from the
 * RealDateTime component, which the fixture creates and which has to exist before an event is
 * activated.
 */
#include <string>

#include <gtest/gtest.h>

#include "StoredStateFixture.h"
#include "core/events/EventData.h"
#include "core/time/RealDateTime.h"
#include "platform/web/WebClient.h"

using Trevant::Features::EventData;
using Trevant::Features::EventStates;

namespace {

class EventDataTest : public StoredStateTest {
protected:
    void SetUp() override {
        StoredStateTest::SetUp();
        // The network is switched off before the clock component is added, so the clock starts
        // offline.
        world().Service<engine::web::WebClient>().SetNetworkAccess(false);
        CreateObject("Clock").AddComponent<RealDateTime>();
    }
};

TEST_F(EventDataTest, FreshPrefixReadsDefaultsAndStoresNothing) {
    EventData event("JurassicRace");
    // Constructing the object must not write anything; the defaults below come from absent keys.
    EXPECT_TRUE(store->Entries().empty());
    EXPECT_EQ(event.GetState(), EventStates::Unavailable);
    EXPECT_FALSE(event.IsEventVisited());
    EXPECT_EQ(event.GamesPlayed.Value(), 0);
    EXPECT_EQ(event.GetActivationDate(), DateTime::MinValue());
    EXPECT_EQ(event.GetLastPlayedDate(), DateTime::MinValue());
}

TEST_F(EventDataTest, ActivationStartsAFreshRunAndKeepsTheLastActivation) {
    EventData event("CollectToWinEvent");
    event.ActivateEvent();
    event.VisitEvent();
    event.GamesPlayed.SetValue(3);
    event.EventEnded.SetValue(true);
    event.SetLastPlayedDate();
    event.EndEvent(EventStates::Complete_Win);
    // The key is the prefix plus "_EventState", and the state is stored as its integer, so
    // renumbering EventStates would change the meaning of existing saves.
    EXPECT_EQ(store->Read("CollectToWinEvent_EventState"), engine::storage::StoredValue::Int(3));

    // A week passes and one frame runs before the time is read, so the second activation date
    // cannot be confused with the first.
    DeviceClock::Advance(TimeSpan(7, 0, 0, 0));
    StepFrames(1);
    const DateTime now = RealDateTime::LocalNow();
    // Activating again wipes the visit, the counter, the ended flag and the last played date of
    // the finished run.
    event.ActivateEvent();
    EXPECT_FALSE(event.IsEventVisited());
    EXPECT_EQ(event.GamesPlayed.Value(), 0);
    EXPECT_FALSE(event.EventEnded.Value());
    EXPECT_EQ(event.GetLastPlayedDate(), DateTime::MinValue());
    EXPECT_EQ(event.GetState(), EventStates::Activated);
    EXPECT_EQ(event.GetActivationDate(), now);
    EXPECT_EQ(event.GetLastActivationDate(), now);
    EXPECT_EQ(event.GetActivationDate().Kind(), DateTimeKind::Local);
}

TEST_F(EventDataTest, StateSurvivesARestartAndCleanKeepsTheLastActivation) {
    const int flushes = store->FlushCount();
    {
        // The inner scope destroys this object, so the one created after it has to find everything
        // in the store, as after a restart.
        EventData event("JurassicRace");
        event.ActivateEvent();
        event.VisitEvent();
        event.GamesPlayed.SetValue(2);
        event.SetLastPlayedDate();
    }
    EXPECT_GT(store->FlushCount(), flushes);
    EXPECT_FALSE(store->HasPendingWrites()) << "every write is flushed";

    EventData event("JurassicRace");
    // No frame has run since the activation, so the clock still gives the same moment and can
    // serve as the expected date.
    const DateTime activated = RealDateTime::LocalNow();
    EXPECT_EQ(event.GetState(), EventStates::Activated);
    EXPECT_TRUE(event.IsEventVisited());
    EXPECT_EQ(event.GamesPlayed.Value(), 2);
    EXPECT_EQ(event.GetActivationDate(), activated);
    EXPECT_EQ(event.GetLastPlayedDate(), activated);

    event.Clean();
    EXPECT_EQ(event.GetState(), EventStates::Unavailable);
    EXPECT_FALSE(event.IsEventVisited());
    EXPECT_EQ(event.GetActivationDate(), DateTime::MinValue());
    // Clean clears the activation date but not the last activation date, which still tells when
    // the event last ran.
    EXPECT_EQ(event.GetLastActivationDate(), activated);
}

}  // namespace
