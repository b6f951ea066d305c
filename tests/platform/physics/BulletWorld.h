#pragma once

#include <btBulletDynamicsCommon.h>

namespace physics_testing {

// A plain Bullet world of `WorldType` solved by `SolverType`, with a floor plane through the
// origin that a test adds when it wants one.
template <class WorldType = btDiscreteDynamicsWorld, class SolverType = btSequentialImpulseConstraintSolver>
struct BulletWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    SolverType solver;
    WorldType world{&dispatcher, &broadphase, &solver, &config};
    btStaticPlaneShape floorShape{btVector3(0, 1, 0), 0};
    btCollisionObject floor;

    BulletWorld() { floor.setCollisionShape(&floorShape); }
};

}  // namespace physics_testing
