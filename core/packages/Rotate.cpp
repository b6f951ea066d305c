/*
 * Scaling by frame time makes the turn independent of frame rate: 45 at speed 2 gives 90 per
 * second.
 */
#include "core/packages/Rotate.h"

#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

namespace Kelmor::Visual {

void Rotate::Update() {
    const float dt = useUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    transform().Rotate(eulerAngles * speed * dt);
}

}  // namespace Kelmor::Visual
