/*
 * Turns the ends of the course's pieces into straight lines and lays objects along them. A run
 * goes through SpawnShortCutsObjects: hidden markers are collected in the generator's order,
 * thinned by turn angle and paired with their neighbours, then each pair is filled with objects
 * whose rings are chained. Each step reads the vectors the step before it left, so the order
 * matters. Markers and shortcuts last for one run, while laid objects and used start positions
 * stay in the singleton until they are cleared.
 */
#include "course/NearTubeSpawnManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "course/AirMechanics.h"
#include "course/ILevelGenerator.h"
#include "course/LevelManager.h"
#include "course/TubeSceneController.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Transform.h"

namespace {

// Compared with a squared distance, so two starts count as the same within about 0.00001 units.
constexpr float SameStartSqrDistance = 1e-10f;
// A dot product above this means the rotations differ by less than about 0.16 degrees.
constexpr float SameRotationDot = 1.0f - 1e-6f;
// The first pairs of the course (the start grid) are never shortcuts.
constexpr int FirstShortcutPoint = 2;
// The search starts at index 2, so a limit of 3 is the smallest that leaves a pair to test.
constexpr int MinSearchLimit = 3;

// Coincident points give the zero vector instead of a division by zero; FilterTurnPoints tests for
// it before it measures an angle.
engine::Vector3 DirectionOrZero(const engine::Vector3& from, const engine::Vector3& to) {
    const engine::Vector3 d = to - from;
    const float length = std::sqrt(engine::Vec::SqrMagnitude(d));
    return length > 0.0f ? d / length : engine::Vector3(0.0f);
}

void DestroyObject(const engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* alive = object.get()) engine::Object::Destroy(*alive);
}

}  // namespace

// A quaternion and its negative are the same rotation, hence the absolute dot product. The arc
// cosine gives half the angle: a dot of 0.7071 gives 45 degrees, doubled to 90.
float NearTubeSpawnManager::RotationAngle(const engine::Quaternion& a, const engine::Quaternion& b) {
    const float dot = std::fabs(engine::Quat::Dot(a, b));
    if (dot > SameRotationDot) return 0.0f;
    return 2.0f * std::acos(std::min(dot, 1.0f)) * 180.0f / std::numbers::pi_v<float>;
}

// Goes out at error level, but only while ShowDebugLogs is set, which every run overwrites from
// its configuration.
void NearTubeSpawnManager::DebugLog(const std::string& text) const {
    if (ShowDebugLogs) engine::Log::Error(text);
}

void NearTubeSpawnManager::SpawnShortCutsObjects(const AirBoosterConfigPtr& config) {
    if (!config) return;
    ShowDebugLogs = config->ShowDebugLogs();
    CollectTubePoints();
    DebugLog("Tube points : " + std::to_string(_tubePoints.size()));
    FilterTurnPoints(config->nearTubeShortcutConfiguration);
    DebugLog("Points without turns : " + std::to_string(_tubePoints.size()));
    FindShortcuts(config->nearTubeShortcutConfiguration);
    DebugLog("Shortcuts count : " + std::to_string(_shortcuts.size()));
    // Laying reads the markers' positions, so they may only be destroyed after this loop.
    for (const Shortcut& shortcut : _shortcuts) SpawnAlongShortcut(shortcut, config);
    ClearSpawnPoints();
    ClearShortcuts();
}

// The marker only carries a pose for the later steps, so it is switched off at once. Without a
// prefab, or when no copy is made, a plain object under the manager stands in.
engine::GameObject& NearTubeSpawnManager::AddTubePoint(const engine::Vector3& position,
                                                      const engine::Quaternion& rotation) {
    engine::GameObject* marker = SpawnPointPlaceHolderPrefab
                                     ? engine::Object::Instantiate(SpawnPointPlaceHolderPrefab, position, rotation,
                                                                   &transform())
                                     : nullptr;
    if (!marker) {
        marker = &engine::GameObject::Create("SpawnPoint", gameObject());
        marker->transform().SetPositionAndRotation(position, rotation);
    }
    marker->SetActive(false);
    _tubePoints.emplace_back(marker);
    return *marker;
}

// Appends without clearing first, and adds nothing when there is no level or generator. The order
// of the markers matters, since later steps treat adjacent entries as neighbours.
void NearTubeSpawnManager::CollectTubePoints() {
    const LevelManager* level = LevelManager::Instance();
    const ILevelGenerator* generator = level ? level->LevelGenerator.get() : nullptr;
    if (!generator) return;
    for (const auto& tube : generator->Tubes())
        if (const TubeSceneController* piece = tube.get())
            AddTubePoint(piece->GetLastPointPosition(), piece->GetLastPointRotation());
}

// Measures the bend at each inner marker; the first and last are never removed. With a threshold
// of 30, a bend of 90 degrees is removed in ShortcutAvoidingTurns and kept in ShortcutFromTurns. A
// bend equal to the threshold stays in both modes.
void NearTubeSpawnManager::FilterTurnPoints(const NearTubeShortcutConfiguration& config) {
    if (_tubePoints.size() < 3) return;
    const ShortcutDetectionMode mode = config.shortcutDetectionMode;
    const float threshold = config.findTurnPointThresholdAngle;
    std::size_t i = 1;
    while (i + 1 < _tubePoints.size()) {
        engine::GameObject* prev = _tubePoints[i - 1].get();
        engine::GameObject* point = _tubePoints[i].get();
        engine::GameObject* next = _tubePoints[i + 1].get();
        // Stays 0 when a marker is gone or two markers coincide, so such a point is judged as if
        // the course ran straight there.
        float angle = 0.0f;
        if (prev && point && next) {
            const engine::Vector3 in = DirectionOrZero(prev->transform().position(), point->transform().position());
            const engine::Vector3 out = DirectionOrZero(point->transform().position(), next->transform().position());
            if (engine::Vec::SqrMagnitude(in) > 0.0f && engine::Vec::SqrMagnitude(out) > 0.0f)
                angle = engine::Vec::Angle(in, out);
        }
        const bool remove = (mode == ShortcutDetectionMode::ShortcutAvoidingTurns && angle > threshold) ||
                            (mode == ShortcutDetectionMode::ShortcutFromTurns && angle < threshold);
        if (!remove) {
            ++i;
            continue;
        }
        // The index stays put after a removal, so the next marker is measured against the last one
        // kept: with A, B, C, D and B removed, C is judged between A and D.
        DestroyObject(_tubePoints[i]);
        _tubePoints.erase(_tubePoints.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void NearTubeSpawnManager::FindShortcuts(const NearTubeShortcutConfiguration& config) {
    const int count = static_cast<int>(_tubePoints.size());
    // Keeps the search away from the end of the course. With 10 markers the limit is 7 and the
    // last pair tested is 6 and 7; with excludeLastShortcut it is 5 and 6.
    const int limit = count - (config.excludeLastShortcut ? 4 : 3);
    if (limit < MinSearchLimit) return;
    for (int i = FirstShortcutPoint; i < limit; ++i) {
        engine::GameObject* start = _tubePoints[static_cast<std::size_t>(i)].get();
        engine::GameObject* end = _tubePoints[static_cast<std::size_t>(i + 1)].get();
        if (!start || !end) continue;
        const engine::Vector3 from = start->transform().position();
        const engine::Vector3 to = end->transform().position();
        const float distance = engine::Vec::Distance(from, to);
        // Both distance bounds are exclusive: a pair exactly at either threshold is skipped.
        if (distance <= config.findShortcutsMinDistanceThreshold || distance >= config.findShortcutsMaxDistanceThreshold)
            continue;
        if (RotationAngle(start->transform().rotation(), end->transform().rotation()) <=
            config.findShortcutsRotationThreshold)
            continue;
        // Compares positions, not markers, because markers are created anew for each run while the
        // used starts outlive them.
        const bool used = std::any_of(_totalShortcuts.begin(), _totalShortcuts.end(), [&](const engine::Vector3& s) {
            return engine::Vec::SqrMagnitude(s - from) < SameStartSqrDistance;
        });
        if (used) continue;
        _shortcuts.push_back(Shortcut{start, end});
        _totalShortcuts.push_back(from);
    }
}

// Lays objects strictly between the two markers. With a distance of 10 and a spacing of 3, n is 4
// and objects stand at 1/3 and 2/3 of the way.
void NearTubeSpawnManager::SpawnAlongShortcut(const Shortcut& shortcut, const AirBoosterConfigPtr& config) {
    const engine::GameObject* startPoint = shortcut.StartPoint.get();
    const engine::GameObject* endPoint = shortcut.EndPoint.get();
    if (!startPoint || !endPoint || !config || !config->ObjectToSpawnPrefab) return;
    const NearTubeSpawnConfiguration& spawn = config->nearTubeSpawnConfiguration;
    const engine::Vector3 from = startPoint->transform().position();
    const engine::Vector3 to = endPoint->transform().position();
    const float distance = engine::Vec::Distance(from, to);
    // Guards the division below against a zero spacing.
    if (spawn.distanceBetweenObjects <= 0.0f) return;
    const int n = static_cast<int>(std::ceil(distance / spawn.distanceBetweenObjects));
    // The n positions include both ends, which stay empty, so fewer than 3 leave no room for an
    // object.
    if (n < 3) return;
    // The offset is used only by its length: (3, 0, 4) allows a shift of up to 5 in any direction.
    const float jitter = std::sqrt(engine::Vec::SqrMagnitude(spawn.spawnPositionOffset.ToVector()));
    const engine::Vector3 tilt = spawn.spawnRotationOffset.ToVector();
    // Marks where this shortcut's objects begin, so the ring chain below never reaches back into
    // an earlier one.
    const std::size_t firstLaid = _spawnedObjects.size();
    for (int i = 1; i <= n - 2; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        engine::Vector3 position = from + (to - from) * t;
        position.y += spawn.yOffset;
        const engine::Vector3 direction = engine::Random::onUnitSphere();
        position += direction * engine::Random::Range(0.0f, jitter);
        engine::GameObject* object =
            engine::Object::Instantiate(config->ObjectToSpawnPrefab, position, engine::Quat::identity);
        if (!object) continue;
        if (spawn.objectLookAtNextObject) {
            object->transform().LookAt(to);
        } else {
            object->transform().Rotate(engine::Random::Range(0.0f, tilt.x), engine::Random::Range(0.0f, tilt.y),
                                       engine::Random::Range(0.0f, tilt.z));
        }
        object->transform().SetParent(&transform(), true);
        using Trevant::Features::LevelMechanics::AirBoostRing;
        using Trevant::Features::LevelMechanics::BouncePad;
        // A configuration already set on the prefab wins; only an empty one is filled.
        if (auto* pad = object->GetComponent<BouncePad>(); pad && !pad->config) pad->config = config;
        if (auto* ring = object->GetComponent<AirBoostRing>(); ring && !ring->config) ring->config = config;
        _spawnedObjects.emplace_back(object);
    }
    // Each ring launches its racer towards the next ring of the same shortcut.
    Trevant::Features::LevelMechanics::AirBoostRing* previous = nullptr;
    for (std::size_t i = firstLaid; i < _spawnedObjects.size(); ++i) {
        engine::GameObject* object = _spawnedObjects[i].get();
        auto* ring = object ? object->GetComponent<Trevant::Features::LevelMechanics::AirBoostRing>() : nullptr;
        if (!ring) continue;
        if (previous) previous->nextRing = &ring->transform();
        previous = ring;
    }
}

// Leaves the used start positions alone, so the same shortcuts stay blocked until
// ClearTotalShortcuts is called.
void NearTubeSpawnManager::ClearAll() {
    ClearSpawnPoints();
    ClearShortcuts();
    ClearInGameSpawnedObjects();
}

void NearTubeSpawnManager::ClearSpawnPoints() {
    for (const auto& point : _tubePoints) DestroyObject(point);
    _tubePoints.clear();
}

void NearTubeSpawnManager::ClearShortcuts() {
    for (const Shortcut& shortcut : _shortcuts) {
        DestroyObject(shortcut.StartPoint);
        DestroyObject(shortcut.EndPoint);
    }
    _shortcuts.clear();
}

void NearTubeSpawnManager::ClearInGameSpawnedObjects() {
    for (const auto& object : _spawnedObjects) DestroyObject(object);
    _spawnedObjects.clear();
}

// Removes the whole laid object by way of the parent, or only this object when it has none.
void SpawnTubeOverlapCorrector::OnTriggerStay(engine::physics::Collider& other) {
    if (!other.CompareTag("tube")) return;
    engine::Transform* parent = transform().parent();
    engine::Object::Destroy(parent ? parent->gameObject() : gameObject());
}
