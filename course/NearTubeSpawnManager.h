#pragma once

#include <vector>

#include "core/SingletonMB.h"
#include "course/LevelMechanicsConfigs.h"
#include "platform/physics/ITriggerReceiver.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"

namespace engine {
class GameObject;
}  // namespace engine


// A straight line between the end points of two tube pieces.
struct Shortcut {
    engine::Ref<engine::GameObject> StartPoint;
    engine::Ref<engine::GameObject> EndPoint;
};

// Finds shortcuts between the end points of the course's pieces and lays objects along them (the
// pads and rings of the air mechanics). Shortcuts found once in a course are not used again by a
// later call in that course.
class NearTubeSpawnManager : public SingletonMB<NearTubeSpawnManager> {
public:
    // Empty marker put at piece ends; a plain object when unset.
    engine::Template SpawnPointPlaceHolderPrefab;
    bool ShowDebugLogs = false;

    const std::vector<engine::Ref<engine::GameObject>>& SpawnedObjects() const { return _spawnedObjects; }
    const std::vector<engine::Ref<engine::GameObject>>& TubePoints() const { return _tubePoints; }
    const std::vector<Shortcut>& Shortcuts() const { return _shortcuts; }
    // Start positions of every shortcut found since the course began.
    const std::vector<engine::Vector3>& TotalShortcuts() const { return _totalShortcuts; }

    // The work of one air mechanic over every piece present now.
    void SpawnShortCutsObjects(const AirBoosterConfigPtr& config);

    // The steps of a call, in order.
    void CollectTubePoints();
    engine::GameObject& AddTubePoint(const engine::Vector3& position, const engine::Quaternion& rotation);
    void FilterTurnPoints(const NearTubeShortcutConfiguration& config);
    void FindShortcuts(const NearTubeShortcutConfiguration& config);
    void SpawnAlongShortcut(const Shortcut& shortcut, const AirBoosterConfigPtr& config);

    void ClearAll();
    void ClearSpawnPoints();
    void ClearShortcuts();
    void ClearInGameSpawnedObjects();
    void ClearTotalShortcuts() { _totalShortcuts.clear(); }

    // Unsigned angle between two rotations, degrees; 0 for nearly equal ones.
    static float RotationAngle(const engine::Quaternion& a, const engine::Quaternion& b);

private:
    void DebugLog(const std::string& text) const;

    std::vector<engine::Ref<engine::GameObject>> _tubePoints;
    std::vector<Shortcut> _shortcuts;
    std::vector<engine::Vector3> _totalShortcuts;
    std::vector<engine::Ref<engine::GameObject>> _spawnedObjects;
};

// On a child of a laid object: the object goes when it overlaps a tube piece.
class SpawnTubeOverlapCorrector : public engine::Component, public engine::physics::ITriggerReceiver {
public:
    void OnTriggerStay(engine::physics::Collider& other) override;
};
