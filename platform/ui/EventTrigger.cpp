#include "platform/ui/EventTrigger.h"

#include "platform/ui/BaseEventData.h"

namespace engine::ui {

EventTrigger::EventTrigger(const EventTrigger& other) : Component(other) {
    for (const auto& e : other.triggers_) triggers_.push_back(std::make_unique<Entry>(Entry{e->eventID, {}}));
}

Event<BaseEventData&>& EventTrigger::On(EventTriggerType type) {
    for (const auto& e : triggers_)
        if (e->eventID == type) return e->callback;
    triggers_.push_back(std::make_unique<Entry>(Entry{type, {}}));
    return triggers_.back()->callback;
}

void EventTrigger::Raise(EventTriggerType type, BaseEventData& data) {
    // Entries of one type run in list order; a callback may add entries meanwhile.
    for (std::size_t i = 0; i < triggers_.size(); ++i)
        if (triggers_[i]->eventID == type) triggers_[i]->callback.Raise(data);
}

}  // namespace engine::ui
