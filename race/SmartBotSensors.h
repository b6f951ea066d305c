#pragma once

#include <array>
#include <vector>

#include "platform/physics/RaycastHit.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "race/SmartBotSensor.h"
#include "racers/CharacterStatus.h"

namespace Controller {
class CharController;
}  // namespace Controller

namespace engine::physics {
class PhysicsWorld;
}  // namespace engine::physics

// A bot's senses: sets of casts by category, refreshed a few times per second while active.
class SmartBotSensors : public engine::Component {
public:
    enum class TriggeredSensorType : int { Any = 0, Closest = 1, Furthest = 2 };

    static constexpr float UpdateRate = 1.0f / 3.0f;

    // The bot's racer, whose status switches the sets between tube and air.
    engine::Ref<Controller::CharController> _characterController;
    // Hits on these objects are ignored (the bot's own colliders, for one).
    std::vector<engine::Ref<engine::GameObject>> _ignoredObjects;
    std::vector<SmartBotSensorSet> _sensorSets;

    // Land sensors work in the air, all others on the tube.
    void SetSensorsState(bool isOnTube);
    void Activate(bool isActive);
    bool IsActive() const { return _isActive; }
    void UpdateSensors();
    // Inline, as the set lookup below: the decisions ask these several times a tick, most often of
    // sets with no sensor triggered.
    bool IsAnySensorTriggered(SmartBotSensorCategory category) const { return FirstTriggered(category) != nullptr; }
    const SmartBotSensor* GetTriggeredSensor(SmartBotSensorCategory category, TriggeredSensorType type) const {
        return type == TriggeredSensorType::Any ? FirstTriggered(category) : RankTriggered(category, type);
    }
    // The sensors of the first set of `category`; none (logged) without such a set. Inline: the
    // decisions ask for a set several times a tick.
    const std::vector<SmartBotSensor>* GetSensorsCategory(SmartBotSensorCategory category) const {
        for (const SmartBotSensorSet& set : _sensorSets)
            if (set.Category == category) return &set.Sensors;
        return NoSetOf(category);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    void OnCharacterStatusChange(Controller::CharController* racer, Controller::CharacterStatus oldStatus,
                                 Controller::CharacterStatus newStatus);
    // `world` is looked up at the first sensor that casts and kept for the others.
    void UpdateSensor(SmartBotSensor& sensor, engine::physics::PhysicsWorld*& world);
    bool IsIgnored(const engine::GameObject* object) const;
    const SmartBotSensor* FirstTriggered(SmartBotSensorCategory category) const {
        if (const std::vector<SmartBotSensor>* sensors = GetSensorsCategory(category))
            for (const SmartBotSensor& sensor : *sensors)
                if (sensor.IsTriggered()) return &sensor;
        return nullptr;
    }
    // The closest or furthest triggered sensor from the bot.
    const SmartBotSensor* RankTriggered(SmartBotSensorCategory category, TriggeredSensorType type) const;
    const std::vector<SmartBotSensor>* NoSetOf(SmartBotSensorCategory category) const;

    std::array<engine::physics::RaycastHit, 10> _raycastResults{};
    bool _isActive = false;
    float _lastUpdateTime = 0.0f;
};
