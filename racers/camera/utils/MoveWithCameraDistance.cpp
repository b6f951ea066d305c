/*
 * Maps camera distance to a blend factor and places the object between two transforms.
 */
#include "racers/camera/utils/MoveWithCameraDistance.h"

#include "racers/DistanceUtils.h"

namespace Utils {

void MoveWithCameraDistance::MoveBetween(engine::Transform& self, const engine::Transform* start,
                                         const engine::Transform* end, float t) {
    // With either end missing, the object stays where it is.
    if (!start || !end) return;
    // The clamp stops overshoot: a t of 1.4 lands exactly on the end.
    self.SetPosition(engine::Vec::Lerp(start->position(), end->position(), engine::Mathf::Clamp01(t)));
}

void MoveWithCameraDistance::Apply(engine::render::Camera&, float distance) {
    MoveBetween(transform(), _startTransform.get(), _endTransform.get(),
                DistanceUtils::GetMappedValue(distance, _distanceRange, _moveLerpRange));
}

}  // namespace Utils
