/*
 * Looks up the current world's physics on each call and throws std::logic_error when there is
 * none.
 */
#include "platform/physics/Physics.h"

#include <stdexcept>

namespace engine::physics {

PhysicsWorld& Physics::World() {
    engine::World* world = engine::World::Current();
    if (!world) throw std::logic_error("Physics used without a live world");
    return world->Service<PhysicsWorld>();
}

}  // namespace engine::physics
