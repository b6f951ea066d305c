/*
 * Turns delayed and repeating calls into coroutines that the current world's RoutineScheduler runs
 * for a host component. Each coroutine waits, then runs the callback through a wrapper that logs
 * what it throws. Starting, cancelling and querying pass the same true flag to the scheduler, so
 * they address the same group of routines. Without a current world, starting returns an empty
 * handle and cancelling does nothing.
 */
#include "platform/runtime/Invoke.h"

#include <string>

#include "platform/runtime/Log.h"
#include "platform/runtime/World.h"

namespace engine {
namespace {

// Catching here keeps an exception from leaving the coroutine body, so the loop in RepeatingCall
// survives a failed call.
void CallLogged(const std::function<void()>& call, const Component& host) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error("Invoke error in " + std::string(host.TypeName()) + ": " + e.what(), host.gameObject().name());
    } catch (...) {
        Log::Error("Invoke error in " + std::string(host.TypeName()) + ": unknown error", host.gameObject().name());
    }
}

// The host outlives these routines: they stop before it goes.
Routine DelayedCall(std::function<void()> call, float delay, TimeMode mode, const Component* host) {
    if (mode == TimeMode::Scaled) {
        co_await WaitForSeconds(delay);
    } else {
        co_await WaitForSecondsRealtime(delay);
    }
    CallLogged(call, *host);
}

Routine RepeatingCall(std::function<void()> call, float delay, float rate, const Component* host) {
    // Due times add up from the start, not from the last call. Started at 10 with delay 1 and rate
    // 0.5, calls are due at 11, 11.5 and 12; if the first runs at 11.1, the next wait is 0.4.
    double next = Time::timeAsDouble() + delay;
    co_await WaitForSeconds(delay);
    for (;;) {
        CallLogged(call, *host);
        next += rate;
        co_await WaitForSeconds(static_cast<float>(next - Time::timeAsDouble()));
    }
}

RoutineScheduler* Scheduler(bool create) {
    World* world = World::Current();
    if (!world) return nullptr;
    return create ? &world->Service<RoutineScheduler>() : world->FindService<RoutineScheduler>();
}

}  // namespace

RoutineHandle Invoke(Component& host, std::function<void()> call, float delay, TimeMode mode) {
    return Invoke(host, std::string_view(), std::move(call), delay, mode);
}

RoutineHandle Invoke(Component& host, std::string_view name, std::function<void()> call, float delay,
                     TimeMode mode) {
    RoutineScheduler* scheduler = Scheduler(true);
    // An empty function is refused now, since calling it later would throw std::bad_function_call.
    if (!scheduler || !call) return {};
    return scheduler->Start(host, DelayedCall(std::move(call), delay, mode, &host), name, true);
}

RoutineHandle InvokeRepeating(Component& host, std::string_view name, std::function<void()> call, float delay,
                              float rate) {
    // Written as a negation so that a NaN rate is refused too.
    if (!(rate > 0.0f)) {
        Log::Error("InvokeRepeating '" + std::string(name) + "' needs a repeat rate above 0", host.gameObject().name());
        return {};
    }
    RoutineScheduler* scheduler = Scheduler(true);
    if (!scheduler || !call) return {};
    return scheduler->Start(host, RepeatingCall(std::move(call), delay, rate, &host), name, true);
}

void CancelInvoke(Component& host) {
    if (RoutineScheduler* scheduler = Scheduler(false)) scheduler->StopAll(host, true);
}

void CancelInvoke(Component& host, std::string_view name) {
    if (RoutineScheduler* scheduler = Scheduler(false)) scheduler->StopNamed(host, name, true);
}

bool IsInvoking(const Component& host) {
    RoutineScheduler* scheduler = Scheduler(false);
    return scheduler && scheduler->HasRoutines(host, true);
}

bool IsInvoking(const Component& host, std::string_view name) {
    RoutineScheduler* scheduler = Scheduler(false);
    return scheduler && scheduler->IsRunningNamed(host, name, true);
}

}  // namespace engine
