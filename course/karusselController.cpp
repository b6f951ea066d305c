/*
 * Turns the object by Speed times the frame time at each frame's end, so a Speed of 90 makes a
 * quarter turn per second.
 */
#include "course/karusselController.h"

#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

void karusselController::Start() { KarusseleRoutineC = StartRoutine(Turn()); }

engine::Routine karusselController::Turn() {
    for (;;) {
        co_await engine::WaitForEndOfFrame{};
        transform().Rotate(engine::Vector3(0.0f, Speed * engine::Time::deltaTime(), 0.0f));
    }
}
