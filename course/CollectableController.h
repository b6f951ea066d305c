#pragma once

#include <vector>

#include "course/CollectableType.h"
#include "course/ICollectable.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace engine {
class GameObject;
class Transform;
namespace physics {
class Collider;
}  // namespace physics
}  // namespace engine

namespace Controller {
class CharController;
}  // namespace Controller

class GameManager;

namespace Marquel {
class CollectableSpawnManager;
}  // namespace Marquel

// A collectable on the course, of one CollectableType. Until taken it may jump ahead of the player
// a few times (a missed key reappears further down the course).
class CollectableController : public engine::Component, public ICollectable {
public:
    // Jumps never go beyond this course percentage.
    static constexpr int MaxRepositionPercentage = 90;
    // The player must be this many percent past it before it jumps.
    static constexpr int RepositionDistanceThreshold = 1;

    CollectableType type = CollectableType::None;
    float rotationSpeed = 0.0f;
    engine::Ref<engine::Transform> visualContainer;
    engine::Ref<engine::physics::Collider> boxCollider;
    engine::Ref<engine::GameObject> collectFx;
    std::vector<engine::Ref<engine::GameObject>> _collectableExtraVisuals;

    void Setup(int currentPositionPercentage, int numRepositions, int repositionDistancePercentage);
    void TryReposition();
    void Collect() override;
    void DestroyVisual();
    void RotateVisuals();
    bool HasRepositions() const { return _maxRepositions > 0 && _currentRepositionCount < _maxRepositions; }

    int PositionPercentage() const { return _collectablePositionPercentage; }
    int MaxRepositions() const { return _maxRepositions; }
    int RepositionDistancePercentage() const { return _repositionDistancePercentage; }
    int RepositionCount() const { return _currentRepositionCount; }
    bool Collected() const { return _collected; }

protected:
    void Update() override;

private:
    engine::Ref<GameManager> _gameManager;
    engine::Ref<Controller::CharController> _characterController;
    engine::Ref<Marquel::CollectableSpawnManager> _collectableSpawnManager;
    int _maxRepositions = 0;
    int _repositionDistancePercentage = 0;
    int _currentRepositionCount = 0;
    int _collectablePositionPercentage = 0;
    bool _collected = false;
};
