/*
 * Turns a spline and a cross-section into a triangle mesh, built on demand. Setters just mark the
 * mesh dirty; mesh() compares that flag, the spline's address and its version with the last build
 * and calls Rebuild() when one differs. Rebuild() lays down rings of vertices, joins neighbouring
 * rings with triangles, copies the result for collision and then adds the back side if asked.
 * collisionMesh() goes through mesh() first, so both results come from the same build.
 */
#include "platform/spline/MeshGenerator.h"

#include <string>

#include "platform/physics/MeshCollider.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Transform.h"
#include "platform/spline/Spline.h"

namespace engine::spline {

// Copies the settings but not the built state: dirty_ starts true and collision_ empty, so the
// copy builds its own mesh at the first request.
MeshGenerator::MeshGenerator(const MeshGenerator& other)
    : Component(other),
      spline_(other.spline_),
      sides_(other.sides_),
      size_(other.size_),
      height_(other.height_),
      uvScale_(other.uvScale_),
      doubleSided_(other.doubleSided_) {}

Spline* MeshGenerator::spline() const {
    if (Spline* s = spline_.get()) return s;
    return GetComponent<Spline>();
}

void MeshGenerator::SetSpline(Spline* spline) {
    spline_ = Ref<Spline>(spline);
    dirty_ = true;
}

// Each side between two neighbouring rings is a quad of two triangles: 5 samples with 12 sides
// give 2 * 12 * 4 = 96. Fewer than two rings enclose nothing, and the early zero also keeps
// samples - 1 from wrapping.
std::size_t MeshGenerator::TriangleCount(std::size_t samples, int sides) {
    return samples < 2 || sides < 1 ? 0 : 2 * static_cast<std::size_t>(sides) * (samples - 1);
}

void MeshGenerator::SetSides(int sides) {
    if (sides < 1) {
        Log::Warning("Mesh generator sides " + std::to_string(sides) + " on '" + gameObject().name() +
                     "' is below 1; using 1");
        sides = 1;
    } else if (sides > MaxSides) {
        Log::Warning("Mesh generator sides " + std::to_string(sides) + " on '" + gameObject().name() + "' is above " +
                     std::to_string(MaxSides) + "; using " + std::to_string(MaxSides));
        sides = MaxSides;
    }
    sides_ = sides;
    dirty_ = true;
}

void MeshGenerator::SetSize(float size) {
    size_ = size;
    dirty_ = true;
}

void MeshGenerator::SetHeight(float height) {
    height_ = height;
    dirty_ = true;
}

void MeshGenerator::SetUvScale(float scale) {
    uvScale_ = scale;
    dirty_ = true;
}

void MeshGenerator::SetDoubleSided(bool on) {
    doubleSided_ = on;
    dirty_ = true;
}

const GeneratedMesh& MeshGenerator::mesh() {
    const Spline* s = spline();
    // The address test also catches a change in what spline() falls back to, which no setter
    // reports.
    bool stale = dirty_ || s != builtSpline_;
    if (!stale && s) {
        s->Curve();  // lets automatic updates rebuild the spline first
        stale = s->version() != builtVersion_;
    }
    if (stale) Rebuild();
    return mesh_;
}

std::shared_ptr<const physics::CollisionMesh> MeshGenerator::collisionMesh() {
    mesh();
    return collision_;
}

void MeshGenerator::Rebuild() {
    mesh_.Clear();
    // Cleared even when no mesh can be built below, so mesh() does not repeat the attempt and its
    // error on every call until something changes.
    dirty_ = false;
    Spline* s = spline();
    builtSpline_ = s;
    auto collision = std::make_shared<physics::CollisionMesh>();
    if (s) {
        const SplineCurve& curve = s->Curve();
        // Read after Curve(), which may itself rebuild and raise the version; an earlier reading
        // would make the next mesh() call build again for nothing.
        builtVersion_ = s->version();
        const std::size_t rings = curve.SampleCount();
        const std::size_t triangles = TriangleCount(rings, sides_);
        if (triangles > physics::CollisionMesh::MaxTriangles) {
            Log::Error("Mesh generator on '" + gameObject().name() + "' would build " + std::to_string(triangles) +
                           " triangles (" + std::to_string(rings) + " rings of " + std::to_string(sides_) +
                           " sides), more than the " + std::to_string(physics::CollisionMesh::MaxTriangles) +
                           " a mesh takes; no mesh is built",
                       gameObject().name());
        } else if (curve.SegmentCount() > 0 && rings >= 2) {
            // One column more than there are sides, so u reaches 1: four sides give columns at 0,
            // 0.25, 0.5, 0.75 and 1.
            const std::size_t cols = static_cast<std::size_t>(sides_) + 1;
            const Matrix4x4 toLocal = transform().worldToLocalMatrix();
            // Normals go to local space by the inverse transpose of the world-to-local matrix.
            const glm::mat3 normalToLocal = glm::transpose(glm::mat3(transform().localToWorldMatrix()));
            const double length = curve.Length();
            mesh_.vertices.reserve(rings * cols * (doubleSided_ ? 2 : 1));
            for (std::size_t r = 0; r < rings; ++r) {
                const double percent = static_cast<double>(r) / static_cast<double>(rings - 1);
                const SplineSample sample = curve.Evaluate(percent);
                const float v = static_cast<float>(percent * length) * uvScale_;
                for (std::size_t j = 0; j < cols; ++j) {
                    Vector3 offset, normal;
                    CrossSection(sample, static_cast<int>(j), offset, normal);
                    mesh_.vertices.push_back(Mat::MultiplyPoint3x4(toLocal, sample.position + offset));
                    mesh_.normals.push_back(Vec::Normalize(normalToLocal * normal));
                    mesh_.uvs.emplace_back(static_cast<float>(j) / static_cast<float>(sides_), v);
                }
            }
            for (std::size_t r = 0; r + 1 < rings; ++r) {
                for (std::size_t j = 0; j < static_cast<std::size_t>(sides_); ++j) {
                    // a and b are neighbours on this ring, c and d the same columns on the next.
                    // With 2 sides (3 columns), r = 1 and j = 0 give 3, 4, 6 and 7, hence the
                    // triangles 3, 6, 4 and 4, 6, 7.
                    const auto a = static_cast<std::uint32_t>(r * cols + j);
                    const auto b = a + 1;
                    const auto c = static_cast<std::uint32_t>(a + cols);
                    const auto d = c + 1;
                    mesh_.triangles.insert(mesh_.triangles.end(), {a, c, b, b, c, d});
                }
            }
            // Copied before the back side is appended, so collision sees each triangle once.
            collision->vertices = mesh_.vertices;
            collision->indices = mesh_.triangles;
            if (doubleSided_) {
                // Both counts are taken before the loops, which append to the very arrays they
                // read.
                const auto n = static_cast<std::uint32_t>(mesh_.vertices.size());
                const std::size_t t = mesh_.triangles.size();
                for (std::uint32_t i = 0; i < n; ++i) {
                    mesh_.vertices.push_back(mesh_.vertices[i]);
                    mesh_.normals.push_back(-mesh_.normals[i]);
                    mesh_.uvs.push_back(mesh_.uvs[i]);
                }
                for (std::size_t i = 0; i < t; i += 3) {
                    // Swapping the last two corners reverses the winding to match the negated
                    // normals: with n = 9, triangle 3, 6, 4 gains the back face 12, 13, 15.
                    mesh_.triangles.insert(mesh_.triangles.end(), {mesh_.triangles[i] + n, mesh_.triangles[i + 2] + n,
                                                                   mesh_.triangles[i + 1] + n});
                }
            }
        }
    }
    // Each build hands out a new object, so holders of the previous collision mesh keep it
    // unchanged. When nothing was built, this one is empty and the collider receives that.
    collision_ = std::move(collision);
    if (auto* collider = GetComponent<physics::MeshCollider>()) collider->SetSharedMesh(collision_);
}

}  // namespace engine::spline
