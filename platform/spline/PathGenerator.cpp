/*
 * Computes one vertex of a flat or profiled strip: the index becomes a fraction across the width,
 * the height profile lifts the point, and the slope there tilts the normal.
 */
#include "platform/spline/PathGenerator.h"

#include <algorithm>
#include <cmath>

namespace engine::spline {

void PathGenerator::SetProfile(std::vector<float> heights) {
    profile_ = std::move(heights);
    SettingsChanged();
}

float PathGenerator::ProfileAt(float t) const {
    if (profile_.empty()) return 0.0f;
    if (profile_.size() == 1) return profile_[0];
    const float x = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(profile_.size() - 1);
    // Capped so that i + 1 exists. With three heights, t = 0.75 gives x = 1.5, halfway between the
    // last two; t = 1 gives x = 2, i = 1 and f = 1, the last height.
    const std::size_t i = std::min(static_cast<std::size_t>(x), profile_.size() - 2);
    const float f = x - static_cast<float>(i);
    return profile_[i] + (profile_[i + 1] - profile_[i]) * f;
}

void PathGenerator::CrossSection(const SplineSample& sample, int index, Vector3& offset, Vector3& normal) const {
    const float t = static_cast<float>(index) / static_cast<float>(sides());
    const float width = sample.size * size();
    const float lift = sample.size * height();
    const Vector3 right = sample.right();
    offset = right * ((t - 0.5f) * width) + sample.up * (ProfileAt(t) * lift);
    // Slope of the profile across the strip, from the neighbouring section points.
    const float dt = 1.0f / static_cast<float>(sides());
    // At the strip's edges the span shrinks to one side. A zero width leaves dx at 0 and the
    // normal straight up.
    const float t0 = std::max(0.0f, t - dt);
    const float t1 = std::min(1.0f, t + dt);
    const float dx = (t1 - t0) * width;
    const float dy = (ProfileAt(t1) - ProfileAt(t0)) * lift;
    const float slope = dx != 0.0f ? dy / dx : 0.0f;
    normal = Vec::Normalize(sample.up - right * slope);
}

}  // namespace engine::spline
