/*
 * Checks the static event slots of EventBus: handlers run in the order they were added, receive
 * the arguments passed to Raise, and stop being called once removed. Handlers are attached in two
 * ways, as an object with a member function through Add and Remove, or as a lambda through
 * Subscribe, whose returned handle ends it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/EventBus.h"
#include "racers/CharacterStatus.h"
#include "platform/runtime/testing/WorldTest.h"

namespace {

using Controller::CharacterStatus;

class EventBusTest : public engine::testing::WorldTest {
protected:
    std::vector<std::string> calls;
};

// Writes its name to the shared call list whenever its handler runs, so the list shows the order
// across listeners.
struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void OnRaceStart() { calls->push_back(name); }
    void OnRaceStartOnce() {
        calls->push_back(name);
        // Removes the handler while the slot is still being raised; the handlers after it must
        // neither be skipped nor run twice.
        EventBus::OnRaceStart->Remove(this, &Listener::OnRaceStartOnce);
    }
};

TEST_F(EventBusTest, HandlersRunInOrderAndOneThatRemovesItselfFinishesTheRaise) {
    Listener first{&calls, "first"};
    Listener once{&calls, "once"};
    Listener last{&calls, "last"};
    EventBus::OnRaceStart->Add(&first, &Listener::OnRaceStart);
    EventBus::OnRaceStart->Add(&once, &Listener::OnRaceStartOnce);
    EventBus::OnRaceStart->Add(&last, &Listener::OnRaceStart);

    EventBus::OnRaceStart->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "once", "last"}));
    calls.clear();
    EventBus::OnRaceStart->Raise();
    // The second raise shows that the removal took effect, and that it did so for this listener
    // alone.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));

    EventBus::OnRaceStart->Remove(&first, &Listener::OnRaceStart);
    EventBus::OnRaceStart->Remove(&first, &Listener::OnRaceStart);  // not present: no change
    calls.clear();
    EventBus::OnRaceStart->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"last"}));
}

TEST_F(EventBusTest, SlotsCarryTheirPayloadsAndEmptySlotsDoNothing) {
    EventBus::OnCountDownFinish->Raise();  // no handlers

    std::vector<std::pair<CharacterStatus, CharacterStatus>> changes;
    engine::Subscription subscription = EventBus::OnCharacterStatusChange->Subscribe(
        [&](Controller::CharController* racer, CharacterStatus before, CharacterStatus after) {
            EXPECT_EQ(racer, nullptr);
            changes.emplace_back(before, after);
        });
    EventBus::OnCharacterStatusChange->Raise(nullptr, CharacterStatus::OnTube, CharacterStatus::ControlJumped);
    // Resetting the handle detaches the lambda, so the raise that follows must leave changes at
    // one entry.
    subscription.Reset();
    EventBus::OnCharacterStatusChange->Raise(nullptr, CharacterStatus::ControlJumped, CharacterStatus::OnTube);

    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, CharacterStatus::OnTube);
    EXPECT_EQ(changes[0].second, CharacterStatus::ControlJumped);
}

}  // namespace
