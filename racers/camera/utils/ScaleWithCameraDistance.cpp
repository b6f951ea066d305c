/*
 * Every call rescales from the stored first scale, not the current one, so the factors don't
 * compound across calls.
 */
#include "racers/camera/utils/ScaleWithCameraDistance.h"

#include "racers/DistanceUtils.h"

namespace Utils {

void ScaleWithCameraDistance::Apply(engine::render::Camera&, float distance) {
    if (!_initialScale) _initialScale = transform().localScale();
    transform().SetLocalScale(*_initialScale * DistanceUtils::GetMappedValue(distance, _scaleDistanceRange, _scaleRange));
}

}  // namespace Utils
