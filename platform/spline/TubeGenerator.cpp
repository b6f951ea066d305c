/*
 * Computes the points of a tube's elliptical cross-section and their inward normals for one spline
 * sample, sweeping revolve_ degrees centred on the bottom.
 */
#include "platform/spline/TubeGenerator.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"

namespace engine::spline {

void TubeGenerator::SetRevolve(float degrees) {
    // The range test is negated so that NaN lands here too; NaN is not above 360, so like 0 or -5
    // it becomes 1.
    if (!(degrees > 0.0f && degrees <= 360.0f)) {
        const float clamped = degrees > 360.0f ? 360.0f : 1.0f;
        Log::Warning(fmt::format("Tube revolve {} on '{}' is outside (0, 360]; using {}", degrees, gameObject().name(),
                                 clamped));
        degrees = clamped;
    }
    revolve_ = degrees;
    SettingsChanged();
}

// Index 0 to sides() sweeps the arc evenly: with revolve_ 180 and 4 sides the angles are -90, -45,
// 0, 45 and 90 degrees. A full 360 starts and ends at the top.
void TubeGenerator::CrossSection(const SplineSample& sample, int index, Vector3& offset, Vector3& normal) const {
    // Angle from the bottom (-up) towards the right; the section is centred on the bottom.
    const float a = (-0.5f * revolve_ + revolve_ * static_cast<float>(index) / static_cast<float>(sides())) * Mathf::Deg2Rad;
    const Vector3 right = sample.right();
    const Vector3 down = -sample.up;
    const float rx = sample.size * size();
    const float ry = rx * height();
    const float s = std::sin(a);
    const float c = std::cos(a);
    offset = right * (s * rx) + down * (c * ry);
    // Inward normal of the ellipse (x/rx)^2 + (y/ry)^2 = 1.
    const Vector3 outward = right * (rx != 0.0f ? s / rx : 0.0f) + down * (ry != 0.0f ? c / ry : 0.0f);
    normal = -Vec::Normalize(outward);
}

}  // namespace engine::spline
