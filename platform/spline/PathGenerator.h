#pragma once

#include <vector>

#include "platform/spline/MeshGenerator.h"

namespace engine::spline {

// A strip across the spline's right axis, width = point size x size(), optionally shaped by a
// height profile across it (values at evenly spaced points from left to right, linearly
// interpolated, times height() x point size). Normals face up.
class PathGenerator final : public MeshGenerator {
public:
    PathGenerator() { SetSides(1); }

    const std::vector<float>& profile() const { return profile_; }
    void SetProfile(std::vector<float> heights);

protected:
    void CrossSection(const SplineSample& sample, int index, Vector3& offset, Vector3& normal) const override;

private:
    float ProfileAt(float t) const;
    std::vector<float> profile_;
};

}  // namespace engine::spline
