#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace engine {
class GameObject;
class Transform;
namespace physics {
class Collider;
}  // namespace physics
}  // namespace engine

// An obstacle on the course; a racer that hits it breaks it.
class ObstacleController : public engine::Component {
public:
    // The part of the tube it blocks, read by the bots' obstacle avoidance.
    enum class ObstaclePos { Left = 0, Center = 1, Right = 2, Left_Right = 3 };

    ObstaclePos obstaclePos = ObstaclePos::Center;
    // Roll range used when it is placed, degrees.
    float minMaxAngle[2] = {0.0f, 0.0f};
    engine::Ref<engine::GameObject> VisualContainer;
    engine::Ref<engine::GameObject> BreakParticles;
    std::vector<engine::Ref<engine::physics::Collider>> boxColliders;

    // Its colliders go off, the visual gives way to the break particles.
    void BreakObstacle(engine::Transform* charRigid);
};
