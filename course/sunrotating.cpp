/*
 * Sets the angle from total game time, so no rotation error accumulates.
 */
#include "course/sunrotating.h"

#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

void sunrotating::LateUpdate() {
    transform().SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, rotSpeed * engine::Time::time()));
}
