#pragma once

#include <cstdint>
#include <memory>

#include "platform/physics/CollisionMesh.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/spline/GeneratedMesh.h"
#include "platform/spline/SplineSample.h"

namespace engine::spline {

class Spline;

// Base of the generators that sweep a cross-section along a spline (find one with
// GetComponentInChildren<MeshGenerator>()). One ring of sides + 1 vertices sits at each of the
// spline's samples, evenly spaced by arc length; u runs across the section, v along the path
// as distance x uvScale (a negative scale runs the texture backwards).
//
// Rebuild() builds at once; mesh() builds first when the spline or a setting changed since. A
// MeshCollider on the same object gets the collision mesh at every build.
class MeshGenerator : public Component {
public:
    // The bound spline; without one, the Spline on this object.
    Spline* spline() const;
    void SetSpline(Spline* spline);

    // A ring of more sides is finer than any screen shows and only makes the mesh heavier.
    static constexpr int MaxSides = 1024;
    // Triangles of a mesh of `samples` rings (SplineCurve::SampleCount) of `sides` sides. A mesh
    // of more than physics::CollisionMesh::MaxTriangles is not built: it is logged and left empty.
    static std::size_t TriangleCount(std::size_t samples, int sides);

    int sides() const { return sides_; }
    // From 1 to MaxSides; values outside are logged and clamped.
    void SetSides(int sides);
    // Cross-section width (or radius) multiplier, on top of the spline points' sizes.
    float size() const { return size_; }
    void SetSize(float size);
    // Cross-section height multiplier.
    float height() const { return height_; }
    void SetHeight(float height);
    float uvScale() const { return uvScale_; }
    void SetUvScale(float scale);
    bool doubleSided() const { return doubleSided_; }
    void SetDoubleSided(bool on);

    void Rebuild();
    const GeneratedMesh& mesh();
    // The triangles of the front side only, shared with mesh colliders.
    std::shared_ptr<const physics::CollisionMesh> collisionMesh();

protected:
    MeshGenerator() = default;
    MeshGenerator(const MeshGenerator& other);

    // Vertex `index` of `sides` + 1 across the section at `sample`: world offset from the
    // sample's position and world normal.
    virtual void CrossSection(const SplineSample& sample, int index, Vector3& offset, Vector3& normal) const = 0;
    void SettingsChanged() { dirty_ = true; }

private:
    Ref<Spline> spline_;
    int sides_ = 12;
    float size_ = 1.0f;
    float height_ = 1.0f;
    float uvScale_ = 1.0f;
    bool doubleSided_ = false;

    bool dirty_ = true;
    std::uint64_t builtVersion_ = 0;
    const Spline* builtSpline_ = nullptr;
    GeneratedMesh mesh_;
    std::shared_ptr<const physics::CollisionMesh> collision_;
};

}  // namespace engine::spline
