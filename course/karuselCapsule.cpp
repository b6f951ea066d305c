/*
 * Reads the world angles once when started and writes them back at each frame's end, undoing turns
 * inherited from parents.
 */
#include "course/karuselCapsule.h"

#include "platform/runtime/Transform.h"

void karuselCapsule::Start() { StartRoutine(KeepOrientation()); }

engine::Routine karuselCapsule::KeepOrientation() {
    const engine::Vector3 angles = transform().eulerAngles();
    for (;;) {
        co_await engine::WaitForEndOfFrame{};
        transform().SetEulerAngles(angles);
    }
}
