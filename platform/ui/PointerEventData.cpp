/*
 * Ends a press early by notifying the pressed object and then clearing the press state.
 */
#include "platform/ui/PointerEventData.h"

#include "platform/ui/EventHandlers.h"
#include "platform/ui/ExecuteEvents.h"

namespace engine::ui {

void PointerEventData::ReleasePress() {
    if (GameObject* press = pointerPress.get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, [this](IPointerUpHandler& h) { h.OnPointerUp(*this); });
    // Cleared after the handlers run, so they can still read pointerPress.
    pointerPress = nullptr;
    rawPointerPress = nullptr;
    eligibleForClick = false;
}

}  // namespace engine::ui
