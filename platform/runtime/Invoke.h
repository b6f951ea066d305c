#pragma once

#include <functional>
#include <string_view>

#include "platform/runtime/Routine.h"

namespace engine {

class Component;

enum class TimeMode { Scaled, Unscaled };

// Delayed and repeating calls hosted by a component. They follow the routine rules: they stop for
// good when the host is disabled or destroyed or its object deactivated (the pending call never
// happens), and they cannot start on a host whose object is inactive. A call that throws is
// logged at error level; a repeating call goes on at its next time.

// Calls `call` once, in the routine pass of the first frame at least `delay` seconds (scaled or
// unscaled) after now. A name lets CancelInvoke(host, name) find it.
RoutineHandle Invoke(Component& host, std::function<void()> call, float delay, TimeMode mode = TimeMode::Scaled);
RoutineHandle Invoke(Component& host, std::string_view name, std::function<void()> call, float delay,
                     TimeMode mode = TimeMode::Scaled);

// Calls `call` at start + delay, start + delay + rate, ... in scaled time (at most once per frame;
// late calls do not shift the later times). A rate of 0 or less is refused with an error.
RoutineHandle InvokeRepeating(Component& host, std::string_view name, std::function<void()> call, float delay,
                              float rate);

// Cancels the host's delayed and repeating calls (all of them, or those of one name).
void CancelInvoke(Component& host);
void CancelInvoke(Component& host, std::string_view name);
bool IsInvoking(const Component& host);
bool IsInvoking(const Component& host, std::string_view name);

}  // namespace engine
