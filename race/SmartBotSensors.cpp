#include "race/SmartBotSensors.h"

#include <string>
#include <utility>

#include "core/EventBus.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "racers/CharController.h"
#include "racers/CharRigidController.h"

std::string_view ToString(SmartBotSensorCategory category) {
    switch (category) {
        case SmartBotSensorCategory::Obstacle: return "Obstacle";
        case SmartBotSensorCategory::Player: return "Player";
        case SmartBotSensorCategory::Jump: return "Jump";
        case SmartBotSensorCategory::Land: return "Land";
        case SmartBotSensorCategory::Opponent: return "Opponent";
    }
    return "Unknown";
}

void SmartBotSensor::SetTriggered(const engine::physics::RaycastHit& hit) {
    engine::GameObject* object = hit.gameObject();
    if (object != _triggeredObject.get()) {
        _triggeredObject = object;
        _triggeredBody = nullptr;
    }
    _intersectionPoint = hit.point;
}

void SmartBotSensor::Reset() {
    // Most sensors see nothing cast after cast: a handle already reading empty is left as it is.
    if (_triggeredObject.get()) _triggeredObject = nullptr;
    if (_triggeredBody.get()) _triggeredBody = nullptr;
    _intersectionPoint = engine::Vector3(0.0f);
}

Controller::CharRigidController* SmartBotSensor::TriggeredBody() const {
    if (Controller::CharRigidController* body = _triggeredBody.get()) return body;
    engine::GameObject* object = _triggeredObject.get();
    Controller::CharRigidController* body = object ? object->GetComponent<Controller::CharRigidController>() : nullptr;
    // A miss is looked for again: a body may be added later.
    if (body) _triggeredBody = body;
    return body;
}

void SmartBotSensors::Awake() { EventBus::OnCharacterStatusChange->Add(this, &SmartBotSensors::OnCharacterStatusChange); }

void SmartBotSensors::OnDestroy() {
    EventBus::OnCharacterStatusChange->Remove(this, &SmartBotSensors::OnCharacterStatusChange);
}

void SmartBotSensors::OnCharacterStatusChange(Controller::CharController* racer, Controller::CharacterStatus,
                                              Controller::CharacterStatus newStatus) {
    if (racer && racer == _characterController.get()) SetSensorsState(newStatus == Controller::CharacterStatus::OnTube);
}

SmartBotSensorSet& SmartBotSensors::AddSensorSet(std::string name, SmartBotSensorCategory category) {
    const auto c = static_cast<std::size_t>(category);
    if (c < _firstSetOf.size() && _firstSetOf[c] < 0) _firstSetOf[c] = static_cast<int>(_sensorSets.size());
    return _sensorSets.emplace_back(std::move(name), category);
}

void SmartBotSensors::ClearSensorSets() {
    _sensorSets.clear();
    _firstSetOf = NoSets();
}

void SmartBotSensors::SetSensorsState(bool isOnTube) {
    for (SmartBotSensorSet& set : _sensorSets) {
        const bool active = set._category == SmartBotSensorCategory::Land ? !isOnTube : isOnTube;
        for (SmartBotSensor& sensor : set._sensors)
            if (engine::Transform* t = sensor.Transform.get()) t->gameObject().SetActive(active);
    }
}

void SmartBotSensors::Activate(bool isActive) {
    _isActive = isActive;
    if (isActive) UpdateSensors();
}

void SmartBotSensors::FixedUpdate() {
    if (_isActive && engine::Time::unscaledTime() - _lastUpdateTime > UpdateRate) UpdateSensors();
}

void SmartBotSensors::UpdateSensors() {
    // The world is looked up once for all the casts, at the first active sensor.
    engine::physics::PhysicsWorld* world = nullptr;
    for (SmartBotSensorSet& set : _sensorSets) {
        int triggered = 0;
        for (SmartBotSensor& sensor : set._sensors) {
            UpdateSensor(sensor, world);
            triggered += sensor.IsTriggered() ? 1 : 0;
        }
        set._triggered = triggered;
    }
    _lastUpdateTime = engine::Time::unscaledTime();
}

bool SmartBotSensors::IsIgnored(const engine::GameObject* object) const {
    for (const auto& ignored : _ignoredObjects)
        if (ignored.get() == object) return true;
    return false;
}

void SmartBotSensors::UpdateSensor(SmartBotSensor& sensor, engine::physics::PhysicsWorld*& world) {
    engine::Transform* origin = sensor.Transform.get();
    // An inactive sensor keeps its last result.
    if (!origin || !origin->gameObject().activeInHierarchy()) return;
    using engine::physics::QueryTriggerInteraction;
    if (!world) world = &engine::physics::Physics::World();
    // No clearing of the results first: a cast fills every hit it counts, and a slot that names
    // the same collider as at the last cast keeps its handles.
    const engine::Vector3 position = origin->position();
    const engine::Vector3 direction = engine::Vec::Normalize(origin->forward());
    const int count =
        sensor.Type == SmartBotSensorType::Sphere
            ? world->SphereCastNonAlloc(position, sensor.Size, direction, _raycastResults, sensor.Size,
                                        sensor.LayerMask.value, QueryTriggerInteraction::Collide)
            : world->RaycastNonAlloc(position, direction, _raycastResults, sensor.Size, sensor.LayerMask.value,
                                     QueryTriggerInteraction::Collide);
    for (int i = 0; i < count; ++i) {
        engine::physics::RaycastHit& hit = _raycastResults[static_cast<std::size_t>(i)];
        engine::GameObject* object = hit.gameObject();
        if (!object || IsIgnored(object)) continue;
        // Casts that start inside a collider, and water surfaces, give no useful point.
        if (hit.point == engine::Vector3(0.0f) || object->CompareTag("poolWater"))
            if (const engine::physics::Collider* collider = hit.collider.get()) hit.point = collider->bounds().center;
        sensor.SetTriggered(hit);
        return;
    }
    sensor.Reset();
}

const SmartBotSensorSet* SmartBotSensors::NoSetOf(SmartBotSensorCategory category) const {
    engine::Log::Error("Sensor set for category " + std::string(ToString(category)) + " not found", name());
    return nullptr;
}

const SmartBotSensor* SmartBotSensors::GetTriggeredSensorOnRankedObject(SmartBotSensorCategory category,
                                                                         TriggeredSensorType type) const {
    const SmartBotSensor* first = FirstTriggered(category);
    if (!first || type == TriggeredSensorType::Any) return first;
    // The set is there: it has a triggered sensor.
    const std::vector<SmartBotSensor>& sensors = SetOf(category)->_sensors;
    const engine::GameObject* object = first->TriggeredObject();
    for (const SmartBotSensor* sensor = first + 1; sensor != sensors.data() + sensors.size(); ++sensor)
        if (sensor->IsTriggered() && sensor->TriggeredObject() != object) return RankTriggered(category, type);
    return first;
}

const SmartBotSensor* SmartBotSensors::RankTriggered(SmartBotSensorCategory category, TriggeredSensorType type) const {
    const SmartBotSensorSet* set = SetOf(category);
    if (!set || set->_triggered == 0) return nullptr;
    // The bot's world position (a walk up its transform's parents) only ranks the hits: it is read
    // at the second triggered sensor, so a lone one needs none, and the sensors are walked once.
    const SmartBotSensor* best = nullptr;
    float bestDistance = 0.0f;
    engine::Vector3 position(0.0f);
    bool ranked = false;
    for (const SmartBotSensor& sensor : set->_sensors) {
        if (!sensor.IsTriggered()) continue;
        if (!best) {
            best = &sensor;
            continue;
        }
        if (!ranked) {
            position = transform().position();
            bestDistance = engine::Vec::Distance(best->IntersectionPoint(), position);
            ranked = true;
        }
        const float d = engine::Vec::Distance(sensor.IntersectionPoint(), position);
        // Strict comparisons keep the earlier sensor on a tie.
        if (type == TriggeredSensorType::Closest ? d < bestDistance : d > bestDistance) {
            best = &sensor;
            bestDistance = d;
        }
    }
    return best;
}
