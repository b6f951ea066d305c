#pragma once

#include <string>
#include <string_view>
#include <utility>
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
// Only the bot's sensors component sets its result, at its updates; a sensor joins a set
// untriggered and is not assigned over, so a set's count of triggered sensors stays an upper bound.
struct SmartBotSensor {
    SmartBotSensor() = default;
    SmartBotSensor(const SmartBotSensor&) = default;
    SmartBotSensor(SmartBotSensor&&) = default;
    SmartBotSensor& operator=(const SmartBotSensor&) = delete;
    SmartBotSensor& operator=(SmartBotSensor&&) = delete;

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

private:
    friend class SmartBotSensors;
    void SetTriggered(const engine::physics::RaycastHit& hit);
    void Reset();

    engine::Ref<engine::GameObject> _triggeredObject;
    mutable engine::Ref<Controller::CharRigidController> _triggeredBody;
    engine::Vector3 _intersectionPoint{0.0f};
};

// The sensors of one category; made by the bot's sensors component, sensors only ever appended.
class SmartBotSensorSet {
public:
    SmartBotSensorSet(std::string name, SmartBotSensorCategory category)
        : _name(std::move(name)), _category(category) {}

    const std::string& Name() const { return _name; }
    SmartBotSensorCategory Category() const { return _category; }
    const std::vector<SmartBotSensor>& Sensors() const { return _sensors; }
    // A new sensor, untriggered, to be configured by the caller.
    SmartBotSensor& AddSensor() { return _sensors.emplace_back(); }

private:
    friend class SmartBotSensors;
    std::string _name;
    SmartBotSensorCategory _category;
    std::vector<SmartBotSensor> _sensors;
    // Sensors holding a hit since the last update; their objects may have died since, so none
    // is triggered when it is zero, and the sensors are asked otherwise.
    int _triggered = 0;
};
