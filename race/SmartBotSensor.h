#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/LayerMask.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

namespace Controller {
class CharRigidController;
}  // namespace Controller

namespace engine {
class GameObject;
class Transform;
namespace physics {
struct RaycastHit;
}  // namespace physics
}  // namespace engine

enum class SmartBotSensorCategory : int { Obstacle = 0, Player = 1, Jump = 2, Land = 3, Opponent = 4 };

enum class SmartBotSensorType : int { Line = 0, Sphere = 1 };

std::string_view ToString(SmartBotSensorCategory category);

// One ray or sphere cast of a bot, from its transform along the transform's forward direction.
struct SmartBotSensor {
    // Ray length, or sphere radius and cast distance.
    float Size = 1.0f;
    engine::Ref<engine::Transform> Transform;
    SmartBotSensorType Type = SmartBotSensorType::Line;
    engine::LayerMask LayerMask{~0};

    engine::GameObject* TriggeredObject() const { return _triggeredObject.get(); }
    const engine::Vector3& IntersectionPoint() const { return _intersectionPoint; }
    bool IsTriggered() const { return _triggeredObject.get() != nullptr; }
    // The racer body on the triggered object (its first CharRigidController), none when it has
    // none. Kept until the sensor triggers on another object or the body is destroyed: an
    // object's components are only ever appended, so its first body stays first while it lives.
    Controller::CharRigidController* TriggeredBody() const;

    void SetTriggered(const engine::physics::RaycastHit& hit);
    void Reset();

private:
    engine::Ref<engine::GameObject> _triggeredObject;
    mutable engine::Ref<Controller::CharRigidController> _triggeredBody;
    engine::Vector3 _intersectionPoint{0.0f};
};

struct SmartBotSensorSet {
    std::string Name;
    SmartBotSensorCategory Category = SmartBotSensorCategory::Obstacle;
    std::vector<SmartBotSensor> Sensors;
};
