#pragma once

#include <array>
#include <cstddef>
#include <string>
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

    // The sets, in the order they were added; lookups by category take the first of each.
    const std::vector<SmartBotSensorSet>& SensorSets() const { return _sensorSets; }
    // A set to add sensors to (`index` into SensorSets()).
    SmartBotSensorSet& SensorSet(std::size_t index) { return _sensorSets.at(index); }
    // A new set of sensors, which the caller adds and configures.
    SmartBotSensorSet& AddSensorSet(std::string name, SmartBotSensorCategory category);
    void ClearSensorSets();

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
    // A triggered sensor holding the object that the closest or furthest one holds, for callers
    // that want the object alone: the first triggered one when they all hold the same object,
    // which needs no ranking (nor the bot's position the ranking reads).
    const SmartBotSensor* GetTriggeredSensorOnRankedObject(SmartBotSensorCategory category,
                                                           TriggeredSensorType type) const;
    // The sensors of the first set of `category`; none (logged) without such a set.
    const std::vector<SmartBotSensor>* GetSensorsCategory(SmartBotSensorCategory category) const {
        const SmartBotSensorSet* set = SetOf(category);
        return set ? &set->Sensors() : nullptr;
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
    // The first set of `category`, found by its kept index (the sets are only appended or
    // cleared, so the first of a category stays first); none (logged) without one. Inline: the
    // decisions ask several times a tick.
    const SmartBotSensorSet* SetOf(SmartBotSensorCategory category) const {
        const auto c = static_cast<std::size_t>(category);
        const int index = c < _firstSetOf.size() ? _firstSetOf[c] : -1;
        return index >= 0 ? &_sensorSets[static_cast<std::size_t>(index)] : NoSetOf(category);
    }
    // Most sets have no sensor triggered: their count says so without asking each sensor.
    const SmartBotSensor* FirstTriggered(SmartBotSensorCategory category) const {
        if (const SmartBotSensorSet* set = SetOf(category); set && set->_triggered > 0)
            for (const SmartBotSensor& sensor : set->_sensors)
                if (sensor.IsTriggered()) return &sensor;
        return nullptr;
    }
    // The closest or furthest triggered sensor from the bot.
    const SmartBotSensor* RankTriggered(SmartBotSensorCategory category, TriggeredSensorType type) const;
    const SmartBotSensorSet* NoSetOf(SmartBotSensorCategory category) const;

    std::vector<SmartBotSensorSet> _sensorSets;
    // The index of the first set of each category, -1 for none.
    using SetIndices = std::array<int, static_cast<std::size_t>(SmartBotSensorCategory::Opponent) + 1>;
    static constexpr SetIndices NoSets() {
        SetIndices none{};
        none.fill(-1);
        return none;
    }
    SetIndices _firstSetOf = NoSets();

    std::array<engine::physics::RaycastHit, 10> _raycastResults{};
    bool _isActive = false;
    float _lastUpdateTime = 0.0f;
};
