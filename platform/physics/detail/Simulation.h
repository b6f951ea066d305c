#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/physics/detail/Bullet.h"
#include "platform/physics/detail/Entries.h"

namespace engine::physics::detail {

// User index of a simulation object: what its user pointer is.
inline constexpr int kColliderKind = 1;  // a ColliderEntry (static colliders, every trigger)
inline constexpr int kBodyKind = 2;      // a BodyEntry (a body's compound of solid colliders)

class PairTracker;

class Dispatcher final : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    // Pairs are filtered in the broadphase; everything that gets here is processed, so manifolds
    // of resting pairs stay current.
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override { return a != b; }

    // Set by the pair tracker, which answers some pairs itself (see PairTracker::NearCallback).
    PairTracker* pairs = nullptr;
};

// Bullet's solver, sparing it the gyroscopic term of a body that does not turn. Of a body at rest in
// rotation (every part of its angular velocity a zero, no torque on it, its inertia and pose finite
// and of sane size) that term is a vector of zeros added to the body's external torque impulse,
// which is then all positive zeros: the sum is that same impulse, bit for bit, so the solver is
// asked to leave the term out (the body's flag off for the call).
class Solver final : public btSequentialImpulseConstraintSolver {
protected:
    void convertBodies(btCollisionObject** bodies, int numBodies, const btContactSolverInfo& info) override;

private:
    std::vector<btRigidBody*> still_;  // flag taken off for the call
};

// Bullet's world, sparing it work whose result is known. The predicted contacts' pass, when no
// body sweeps, only sets each body's hit fraction to one (the poses it predicts are dropped), as
// the integration after the solver does again. The damping before the motion is predicted leaves a
// velocity as it is when its damping is zero (it scales by a power of one) or the velocity is all
// zeros (scaled by a power in [0, 1]): such a body is not damped. Bodies here never take Bullet's
// additional damping (the physics world builds them without it).
//
// A body's motion over a step turns its basis by its angular velocity, through a quaternion and
// back: a rotation that depends on the basis, the angular velocity and the step alone, bits in,
// bits out. A body that does not turn meets the same three at both of a step's motions and, its
// basis settled, step after step; the rotations last worked out are kept and replayed for the same
// bits (the new position is a sum Bullet's motion works out the same way).
class World final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // Bullet's bounds update of the active objects, in the same order and with the same bounds handed
    // to the broadphase; a rigid body whose shape is a plain compound (every body of the physics
    // world) has its bounds worked out here, as the compound's and the world's own code work them
    // out, without their calls.
    void updateAabbs() override;

protected:
    // With no contact manifold and no constraint, Bullet's sequential impulse solver only adds each
    // awake body's external impulses (force and torque over the step, and the gyroscopic terms) to
    // its velocities: that is done here for the bodies of the awake islands, through the same
    // setters, without building the solver's bodies. Otherwise Bullet's own pass.
    void solveConstraints(btContactSolverInfo& solverInfo) override;
    void predictUnconstraintMotion(btScalar timeStep) override;
    void createPredictiveContacts(btScalar timeStep) override;
    void integrateTransforms(btScalar timeStep) override;

private:
    // The bounds of a rigid body of a plain compound handed to the broadphase, as Bullet's
    // updateSingleAabb hands them; false (nothing done) for any other object.
    bool UpdateCompoundBounds(btCollisionObject& o);
    // Bullet's predicted pose of `body` after `timeStep` at its velocities now.
    void Predict(btRigidBody& body, btScalar timeStep, btTransform& predicted);
    // Whether a body may sweep this step: Bullet's own passes then run.
    bool MaySweep() const;

    // A slot a body (by its place in the world): the rotation's inputs, every lane of them, and its
    // result. Any slot whose inputs match holds the answer, whoever left it there.
    // An unused slot's step is not a number, which no step is.
    struct Turn {
        btMatrix3x3 basis{0, 0, 0, 0, 0, 0, 0, 0, 0};
        btVector4 spinAndStep{0, 0, 0, std::numeric_limits<btScalar>::quiet_NaN()};
        btMatrix3x3 out{btMatrix3x3::getIdentity()};
    };
    std::array<Turn, 64> turns_{};
};

// The Bullet world of one physics world, the registered colliders and bodies, and the rules of
// who may pair with whom. The other parts of the physics world work on it.
struct Simulation {
    Simulation();
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    struct Filter final : btOverlapFilterCallback {
        const Simulation* sim = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            return sim->ObjectsMayPair(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                       static_cast<const btCollisionObject*>(p1->m_clientObject));
        }
    };

    btDefaultCollisionConfiguration config;
    Dispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    Solver solver;
    World dynamics{&dispatcher, &broadphase, &solver, &config};
    Filter filter;

    std::vector<std::unique_ptr<ColliderEntry>> colliders;  // registration order
    std::vector<std::unique_ptr<BodyEntry>> bodies;
    std::unordered_map<int, ColliderEntry*> colliderById;
    std::array<std::uint32_t, 32> layerMatrix{};
    // Grows when a body comes or goes: every collider looks for its body again.
    std::uint64_t attachEpoch = 1;
    // Steps until the broadphase's trees are rebuilt. Colliders that stop moving settle into the
    // broadphase's tree of resting objects a couple of steps later, one insertion at a time; built
    // anew once they have settled, that tree keeps queries and pair searches quick.
    int rebuildTreesIn = 0;
    // Static colliders were placed or moved: their tree is rebuilt once they have settled.
    void StaticsMoved() { rebuildTreesIn = 3; }
    // Grows with every internal step that settled objects into the broadphase's resting tree.
    // Outside the step, objects only leave that tree (moved or removed), so this and the tree's
    // leaf count change whenever its leaves do.
    std::uint64_t restingEpoch = 0;
    // Grows with every bounds update outside the step that leaves its object in the resting tree
    // (its bounds came out the same, its pose may not have): with the epoch and the leaf count it
    // tells when a resting object moved, as the step moves no resting collider's own object.
    std::uint64_t restingPoses = 0;
    // The objects of the broadphase's stage that the step's pair search retires into the resting
    // tree, as the step begins. Those the step's own bounds update moves (a body in flight, every
    // step) go back to the current stage instead: only the rest settle.
    std::vector<const btDbvtProxy*> retiring;
    static void BeforeTick(btDynamicsWorld* world, btScalar);
    static void AfterTick(btDynamicsWorld* world, btScalar);
    // After a step.
    void Stepped() {
        if (rebuildTreesIn > 0 && --rebuildTreesIn == 0) broadphase.optimize();
        RecountMoving();
    }

    // A built body joins the simulation's world unless it is kinematic with no solid collider:
    // such a body pairs with nothing and nothing moves it but its transform (its triggers are
    // objects of their own), so the step would only pay for it.
    void EnterDynamics(BodyEntry& b) {
        if (b.inDynamics || (b.kinematic && b.solids.empty())) return;
        dynamics.addRigidBody(b.rb.get(), 1, -1);
        NoteMoving(*b.rb);
        b.inDynamics = true;
    }
    void LeaveDynamics(BodyEntry& b) {
        if (!b.inDynamics) return;
        dynamics.removeRigidBody(b.rb.get());
        b.inDynamics = false;
    }

    // Layers that objects in the broadphase's tree of moving objects may have, solid and trigger
    // apart: a superset, grown as objects join or move and recounted after each step. Objects
    // join that tree when added and whenever their bounds change; the step settles the resting
    // ones into the other tree. A ray none of whose layers are here walks only the resting tree.
    std::uint32_t movingSolidLayers = 0;
    std::uint32_t movingTriggerLayers = 0;
    void NoteMoving(const btCollisionObject& o);
    void RecountMoving();
    bool MovingMayMatch(int mask, bool triggers) const {
        const std::uint32_t layers = triggers ? movingSolidLayers | movingTriggerLayers : movingSolidLayers;
        return (layers & static_cast<std::uint32_t>(mask)) != 0;
    }
    // Every bounds update and addition outside the step goes through these, so the layers stay a superset.
    void UpdateBounds(btCollisionObject& o);
    void AddObject(btCollisionObject& o) {
        dynamics.addCollisionObject(&o, 1, -1);
        NoteMoving(o);
    }

    ColliderEntry* FindCollider(int id) const {
        auto it = colliderById.find(id);
        return it == colliderById.end() ? nullptr : it->second;
    }

    bool LayersCollide(int a, int b) const {
        if (a < 0 || a > 31 || b < 0 || b > 31) return true;
        return (layerMatrix[static_cast<std::size_t>(a)] >> b) & 1u;
    }
    bool LayerBitsCollide(std::uint32_t bitsA, std::uint32_t bitsB) const;

    static bool DynamicBody(const BodyEntry* b) { return b && !b->kinematic; }
    bool CollidersMayPair(const ColliderEntry* a, const ColliderEntry* b) const;
    bool ObjectsMayPair(const btCollisionObject* o0, const btCollisionObject* o1) const;

    // The collider of a simulation object; for a body, of its compound child `index`.
    ColliderEntry* Resolve(const btCollisionObject* o, int index) const;
    // World frame of a collider's shape.
    btTransform ShapeWorld(const ColliderEntry& e) const;
    const btCollisionObject* OwnerObject(const ColliderEntry& e) const {
        if (e.object) return e.object.get();
        if (e.body) return e.body->rb.get();
        return nullptr;
    }
    bool Placed(const ColliderEntry& e) const {
        return e.shape && (e.object || (e.body && e.body->inWorld && e.childIndex >= 0));
    }
};

}  // namespace engine::physics::detail
