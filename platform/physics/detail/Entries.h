#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/CollisionMesh.h"
#include "platform/physics/detail/Bullet.h"
#include "platform/physics/detail/Geometry.h"
#include "platform/physics/detail/TriangleTree.h"
#include "platform/runtime/Transform.h"

namespace engine::physics {
class Collider;
class Rigidbody;
}  // namespace engine::physics

namespace engine::physics::detail {

struct BodyEntry;
class PoseSync;

// What the physics world keeps per registered collider. It watches the collider's transform, so
// a push reads only the colliders whose pose, parent chain or layer changed.
struct ColliderEntry final : TransformWatch {
    Collider* collider = nullptr;
    int id = 0;  // the collider's instance id: creation order
    std::uint64_t order = 0;  // registration order
    int layer = 0;
    bool trigger = false;  // as placed in the simulation
    PoseSync* sync = nullptr;
    bool queued = false;  // waiting for the next push

    void OnWatchedChanged() override;

    // The components of the collider's object and of its body's, at these stamps (see
    // GameObject::componentsStamp), held no receiver of trigger callbacks ([0]) or of collision
    // ones ([1]): most sides of most callbacks have none, and are not walked again until one of
    // the two objects' components change. An object stamp of 0: not known.
    struct NoReceivers {
        std::uint64_t object = 0;
        std::uint64_t body = 0;  // 0 without a body object of its own
    };
    std::array<NoReceivers, 2> noReceivers{};

    // Cached world pose of the collider's transform and the identity of its parent chain.
    Vector3 position{0.0f};
    Quaternion rotation = Quat::identity;
    Vector3 scale{1.0f};
    std::uint64_t chain = 0;
    std::uint64_t attachEpoch = 0;
    bool posed = false;
    bool shapeDirty = true;
    bool placementDirty = true;

    // The simulation shape at the current scale, and what it needs kept alive.
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionShape> innerShape;  // unscaled mesh behind a scaled one
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
    std::shared_ptr<const CollisionMesh> mesh;
    std::shared_ptr<const TriangleTree> rayTree;  // an unscaled triangle mesh's tree for rays (its collider's)
    // An unscaled triangle mesh's Bullet tree is built only once something asks Bullet about the
    // mesh (see Shapes::BulletTree); until then `shape` holds none.
    bool bulletTreePending = false;
    // Each triangle's place in that tree's walk within the shape's local box, once a sweep needs it
    // (see BulletLeaves); until then ties between ray hits ask `bulletPair`, made at the first tie
    // (most meshes never meet one).
    std::vector<int> bulletOrder;
    bool bulletOrderPending = false;
    btVector3 bulletOrderLo{0, 0, 0};
    btVector3 bulletOrderHi{0, 0, 0};
    std::unique_ptr<TriangleTree::BulletPair> bulletPair;
    // With it, each triangle's leaf box in that tree and the tree's quantizer, for sweeps that walk
    // the collider's tree in place of Bullet's (see BulletLeaves).
    std::vector<TriangleTree::QuantizedBox> bulletBoxes;
    std::unique_ptr<btQuantizedBvh> bulletQuantizer;
    // A triangle mesh's triangles by their neighbours, for stepping a trigger's hint across.
    struct MeshTriangle {
        std::array<int, 3> across{-1, -1, -1};  // the triangles across its edges (-1: none)
        Vector3 centre{0.0f};                   // unscaled
    };
    // Worked out when a trigger's hint first steps across the mesh: a course's pieces are built
    // long before most of them meet a racer.
    std::vector<MeshTriangle> meshTriangles;
    bool meshTrianglesPending = false;
    // Analytic form of the primitives at the current scale.
    float radius = 0.0f;
    Vector3 halfExtents{0.0f};
    float halfSegment = 0.0f;
    int axis = 1;
    Vector3 center{0.0f};  // shape origin in the collider's local, scaled frame
    bool convexMesh = false;

    // Placement: a standalone object (static colliders, every trigger), or a child of its body's
    // compound (solid colliders of a body).
    std::unique_ptr<btCollisionObject> object;
    BodyEntry* body = nullptr;
    int childIndex = -1;
    btTransform localToBody = btTransform::getIdentity();  // shape frame in the body frame
    // The triangle this collider last touched of each of the last two meshes it met, tried first
    // the next step: where two pieces join, a trigger meets both every step. Most recent first.
    struct TouchHint {
        const ColliderEntry* mesh = nullptr;
        int triangle = -1;
        btVector3 centre{0, 0, 0};  // the collider's centre in the mesh's frame then
        // The triangle's own terms of a sphere's settled test, for `termsTriangle` of the unscaled
        // `termsMesh` (held, so that no other mesh takes its place).
        Geometry::SettledTerms terms;
        std::shared_ptr<const CollisionMesh> termsMesh;
        int termsTriangle = -1;
    };
    std::array<TouchHint, 2> touchHints;
};

// A world pose walked down a transform chain from the root (see PoseSync's WorldPose).
struct PoseWalk {
    Vector3 position{0.0f};
    Quaternion rotation = Quat::identity;
    Vector3 scale{1.0f};
    bool started = false;  // a level other than the exact identity was met
};

// What the physics world keeps per registered body; it watches the body's transform.
struct BodyEntry final : TransformWatch {
    Rigidbody* body = nullptr;
    int id = 0;
    std::uint64_t order = 0;  // registration order
    PoseSync* sync = nullptr;
    bool queued = false;  // waiting for the next push

    void OnWatchedChanged() override;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rb;
    std::vector<ColliderEntry*> solids;    // compound children, in creation order
    std::vector<ColliderEntry*> attached;  // every collider attached to it (solids and triggers)
    Vector3 com{0.0f};                     // centre of mass in the body frame
    Vector3 inertia{1.0f};
    std::uint32_t layerBits = 0;
    bool inWorld = false;     // built: its compound and flags are current
    bool inDynamics = false;  // in the simulation's world (see Simulation::EnterDynamics)
    bool compoundDirty = true;
    bool flagsDirty = true;
    bool kinematic = false;  // as placed in the simulation
    // The body object's pose as last read from or written to its transform (and that transform's
    // scale and parent chain, which colliders on the same object share).
    Vector3 position{0.0f};
    Quaternion rotation = Quat::identity;
    Vector3 scale{1.0f};
    std::uint64_t chain = 0;
    bool posed = false;
    // The walk of that pose down to the parent of the body's transform. It holds while the body is
    // not queued (no watched change since): a write-back, which moves the body's own level only,
    // then composes that level alone.
    PoseWalk above;
    bool aboveKept = false;
    // Bullet's basis at the last write-back of a dynamic body and the rotation read off it: a body
    // at rest in rotation keeps its basis bit for bit.
    btMatrix3x3 readBasis{0, 0, 0, 0, 0, 0, 0, 0, 0};
    Quaternion readRotation = Quat::identity;
    bool readKept = false;
    // Every part of `com` a positive zero: the body's origin is its object's position.
    bool comZero = true;
    // The acceleration of gravity last handed to Bullet, while it still holds: setting the mass sets
    // Bullet's force of gravity anew.
    btVector3 gravity{0, 0, 0};
    bool gravityHanded = false;
    // Bullet's damping of the last drag and step length, linear and angular.
    struct Damping {
        float drag = 0.0f;
        float dt = 0.0f;
        btScalar value = 0;  // for no drag
    };
    std::array<Damping, 2> damping{};
    // The rotation matrix of `basisRotation` (bit for bit), remade when `rotation` differs from it.
    btMatrix3x3 basis = btMatrix3x3::getIdentity();
    Quaternion basisRotation{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine::physics::detail
