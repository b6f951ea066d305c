#pragma once

#include "platform/spline/MeshGenerator.h"

namespace engine::spline {

// A tube (or, with a revolve below 360 degrees, an open channel centred on the bottom) around the
// spline: radius = point size x size(), the vertical half-axis further x height(). Normals face
// the inside, where riders are.
class TubeGenerator final : public MeshGenerator {
public:
    float revolve() const { return revolve_; }
    // Degrees of the section swept, in (0, 360].
    void SetRevolve(float degrees);

protected:
    void CrossSection(const SplineSample& sample, int index, Vector3& offset, Vector3& normal) const override;

private:
    float revolve_ = 360.0f;
};

}  // namespace engine::spline
