/*
 * Passes every UI event its object receives to callbacks registered by event type at run time.
 * Each override hands its type and data to Raise, which runs the matching entries, and On finds or
 * creates the entry to subscribe to. Callbacks get a BaseEventData reference, so one that needs
 * pointer fields has to cast it to PointerEventData.
 */
#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/PointerEventData.h"

#include <memory>
#include <vector>

namespace engine::ui {

// A new event type needs a value here, its handler interface as a base of EventTrigger and an
// override that raises it.
enum class EventTriggerType {
    PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick,
    InitializePotentialDrag, BeginDrag, Drag, EndDrag, Drop, Scroll, Select, Deselect
};

// Lists of callbacks per UI event type on one object. As it handles every event type, it is the
// nearest handler of each for its object and the events stop there.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler {
public:
    struct Entry {
        EventTriggerType eventID;
        Event<BaseEventData&> callback;
    };

    // Needed because declaring the copy constructor removes the implicit default one.
    EventTrigger() = default;
    // A copy keeps the entries, without their callbacks.
    EventTrigger(const EventTrigger& other);

    // The entry of that type, created when missing.
    Event<BaseEventData&>& On(EventTriggerType type);
    // The list is read-only but its entries are not: callers can change a callback through it, yet
    // not add or remove entries.
    const std::vector<std::unique_ptr<Entry>>& triggers() const { return triggers_; }
    // Destroys the entries, so references obtained from On must not be used afterwards.
    void Clear() { triggers_.clear(); }

    void OnPointerEnter(PointerEventData& e) override { Raise(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Raise(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Raise(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Raise(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Raise(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { Raise(EventTriggerType::InitializePotentialDrag, e); }
    void OnBeginDrag(PointerEventData& e) override { Raise(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Raise(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Raise(EventTriggerType::EndDrag, e); }
    void OnDrop(PointerEventData& e) override { Raise(EventTriggerType::Drop, e); }
    void OnScroll(PointerEventData& e) override { Raise(EventTriggerType::Scroll, e); }
    // The data may be a plain BaseEventData here, as when SetSelectedGameObject is called without
    // event data, so callbacks must not assume a pointer event.
    void OnSelect(BaseEventData& e) override { Raise(EventTriggerType::Select, e); }
    void OnDeselect(BaseEventData& e) override { Raise(EventTriggerType::Deselect, e); }

private:
    void Raise(EventTriggerType type, BaseEventData& data);
    // Entries are held by pointer so that a reference returned by On stays valid when the list
    // grows.
    std::vector<std::unique_ptr<Entry>> triggers_;
};

}  // namespace engine::ui
