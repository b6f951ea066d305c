/*
 * Rewrites the world rotation in LateUpdate, overriding turns that a parent made during the
 * frame's Update step.
 */
#include "racers/camera/utils/LockRotation.h"

#include "platform/runtime/Transform.h"

namespace Utils {

void LockRotation::Start() { _initialWorldRotation = transform().rotation(); }

void LockRotation::LateUpdate() {
    transform().SetRotation(_lockType == LockType::Custom ? engine::Quat::Euler(_rotation) : _initialWorldRotation);
}

}  // namespace Utils
