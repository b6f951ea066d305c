#pragma once

#include <any>
#include <string_view>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/WorldLocal.h"

namespace Kelmor::Coroutines {

// Runs routines for code that is no component: a host of its own, made on first use in the
// active scene and gone with it (the next use makes a new one). Routines a caller wants to start
// or stop by name are registered on the host (engine::RegisterRoutine). A started routine is
// identified by its handle: the routine object itself is handed over when it starts. Delays are
// seconds of real time, whatever the time scale. Main thread only.
class CoroutineManager : public engine::Component {
public:
    static CoroutineManager& Instance();

    engine::RoutineHandle StartExternalCoroutine(engine::Routine routine);
    engine::RoutineHandle StartExternalCoroutine(std::string_view methodName);
    engine::RoutineHandle StartExternalCoroutine(std::string_view methodName, std::any value);
    // The handle covers the wait and then the routine.
    engine::RoutineHandle StartExternalCoroutineDelayed(engine::Routine routine, float delay);
    // The handle covers the wait; the named routine then starts under its name.
    engine::RoutineHandle StartExternalCoroutineDelayed(std::string_view methodName, float delay);
    engine::RoutineHandle StartExternalCoroutineDelayed(std::string_view methodName, std::any value, float delay);

    void StopExternalCoroutine(std::string_view methodName);
    void StopExternalCoroutine(const engine::RoutineHandle& handle);
    void StopExternalCoroutineDelayed(const engine::RoutineHandle& handle, float delay);

protected:
    void OnDestroy() override;

private:
    static inline engine::WorldLocal<engine::Ref<CoroutineManager>> _instance;
};

}  // namespace Kelmor::Coroutines
