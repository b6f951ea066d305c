/*
 * Starts and stops routines on one shared host component, found through a per-world reference.
 * Immediate starts go straight to the engine, while delayed starts and stops are wrapped in small
 * waiting routines that run on the same host. Callers reach the host through Instance, which
 * creates it when the reference is empty.
 */
#include "core/packages/CoroutineManager.h"

#include <string>
#include <utility>

#include "platform/runtime/GameObject.h"

namespace Kelmor::Coroutines {

namespace {

engine::Routine StartAfter(engine::Routine routine, float delay) {
    co_await engine::WaitForSecondsRealtime(delay);
    co_await std::move(routine);
}

// Owns the name as a string because the wait outlasts the call, and a caller's string_view could
// dangle by then.
engine::Routine StartNamedAfter(CoroutineManager* host, std::string methodName, std::any value, float delay) {
    co_await engine::WaitForSecondsRealtime(delay);
    engine::StartRoutine(*host, methodName, std::move(value));
}

// Keeps its own copy of the handle, so the caller may drop theirs during the wait.
engine::Routine StopAfter(CoroutineManager* host, engine::RoutineHandle handle, float delay) {
    co_await engine::WaitForSecondsRealtime(delay);
    host->StopRoutine(handle);
}

}  // namespace

CoroutineManager& CoroutineManager::Instance() {
    if (CoroutineManager* host = _instance->get()) return *host;
    CoroutineManager& host = engine::GameObject::Create("[CoroutineManager]").AddComponent<CoroutineManager>();
    // Recorded so that later calls find this host instead of making another.
    _instance = engine::Ref<CoroutineManager>(&host);
    return host;
}

void CoroutineManager::OnDestroy() {
    // Clears the reference only when it still points here, so a host that goes away late cannot
    // unregister its replacement.
    if (_instance->get() == this) _instance = engine::Ref<CoroutineManager>();
}

engine::RoutineHandle CoroutineManager::StartExternalCoroutine(engine::Routine routine) {
    return StartRoutine(std::move(routine));
}

engine::RoutineHandle CoroutineManager::StartExternalCoroutine(std::string_view methodName) {
    return engine::StartRoutine(*this, methodName, std::any());
}

engine::RoutineHandle CoroutineManager::StartExternalCoroutine(std::string_view methodName, std::any value) {
    return engine::StartRoutine(*this, methodName, std::move(value));
}

engine::RoutineHandle CoroutineManager::StartExternalCoroutineDelayed(engine::Routine routine, float delay) {
    return StartRoutine(StartAfter(std::move(routine), delay));
}

engine::RoutineHandle CoroutineManager::StartExternalCoroutineDelayed(std::string_view methodName, float delay) {
    return StartRoutine(StartNamedAfter(this, std::string(methodName), std::any(), delay));
}

engine::RoutineHandle CoroutineManager::StartExternalCoroutineDelayed(std::string_view methodName, std::any value,
                                                                      float delay) {
    return StartRoutine(StartNamedAfter(this, std::string(methodName), std::move(value), delay));
}

void CoroutineManager::StopExternalCoroutine(std::string_view methodName) { StopRoutine(methodName); }

void CoroutineManager::StopExternalCoroutine(const engine::RoutineHandle& handle) { StopRoutine(handle); }

// The pending stop is itself a routine on this host, and its handle is not passed back to the
// caller.
void CoroutineManager::StopExternalCoroutineDelayed(const engine::RoutineHandle& handle, float delay) {
    StartRoutine(StopAfter(this, handle, delay));
}

}  // namespace Kelmor::Coroutines
