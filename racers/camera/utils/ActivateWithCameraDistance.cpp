/*
 * Switches the target off beyond the distance threshold and on at or within it, calling SetActive
 * only when the active state has to change.
 */
#include "racers/camera/utils/ActivateWithCameraDistance.h"

namespace Utils {

void ActivateWithCameraDistance::Apply(engine::render::Camera&, float distance) {
    engine::GameObject* target = _target.get();
    if (!target) return;
    const bool active = target->activeInHierarchy();
    if (distance > _distanceThreshold && active)
        target->SetActive(false);
    else if (distance <= _distanceThreshold && !active)
        target->SetActive(true);
}

}  // namespace Utils
