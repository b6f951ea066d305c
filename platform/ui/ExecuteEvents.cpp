/*
 * Logs an exception a UI event handler threw, giving the component's type and the message.
 */
#include "platform/ui/ExecuteEvents.h"

#include "platform/runtime/Log.h"

#include <string>

namespace engine::ui {

void ExecuteEvents::Report(const Component& c, const char* what) {
    Log::Error(std::string(c.TypeName()) + " UI event handler: " + what, c.name());
}

}  // namespace engine::ui
