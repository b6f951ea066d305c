/*
 * Derives the chosen Euler angle from absolute time, so the spin doesn't depend on frame rate.
 */
#include "racers/crownScript.h"

#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

void crownScript::LateUpdate() {
    engine::Vector3 euler = transform().localEulerAngles();
    euler[static_cast<int>(RotAxis)] = RotSpeed * engine::Time::time();
    transform().SetLocalEulerAngles(euler);
}
