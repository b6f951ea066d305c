/*
 * Drives the coins and collectables on the course: both spin and, when collected, lose their
 * trigger and then vanish through CoursePickupEffects. A collectable can also move further along
 * the course once the racer has passed it uncollected. Setup has to come first for that, since it
 * stores the position, the limits and the references that TryReposition reads on each Update.
 */
#include <cmath>

#include "course/CoinController.h"
#include "course/CollectableController.h"
#include "course/CollectableSpawnManager.h"
#include "course/CoursePickupEffects.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/system/Format.h"
#include "race/GameManager.h"
#include "racers/CharacterStatus.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"

namespace {

constexpr float SpinEpsilon = 1e-5f;

// The angle is scaled by frame time, so the speed does not depend on the frame rate: 90 degrees
// per second over 0.02 s turns 1.8 degrees. An unset visual is skipped.
void Spin(const engine::Ref<engine::Transform>& visual, float degreesPerSecond) {
    if (engine::Transform* t = visual.get()) t->Rotate(engine::Vec::up * (degreesPerSecond * engine::Time::deltaTime()));
}

void DisableTrigger(const engine::Ref<engine::physics::Collider>& trigger) {
    if (engine::physics::Collider* c = trigger.get()) c->SetEnabled(false);
}

}  // namespace

// ---- coin ----

void CoinController::Update() { Spin(visualContainer, rotationSpeed); }

void CoinController::Collect() {
    // The trigger goes first: with the new effects the object lives on while it shrinks, and it
    // must not be collected again meanwhile.
    DisableTrigger(boxCollider);
    DestroyVisual();
}

void CoinController::DestroyVisual() { CoursePickupEffects::Vanish(gameObject(), collectFx.get()); }

// ---- collectable ----

void CollectableController::Setup(int currentPositionPercentage, int numRepositions, int repositionDistancePercentage) {
    _collectablePositionPercentage = currentPositionPercentage;
    _maxRepositions = numRepositions;
    _repositionDistancePercentage = repositionDistancePercentage;
    _currentRepositionCount = 0;
    _collected = false;
    _gameManager = GameManager::Instance();
    const PlayerController* player = PlayerController::Instance();
    _characterController = player ? player->characterController.get() : nullptr;
    _collectableSpawnManager = Marquel::CollectableSpawnManager::Instance();
    for (const auto& visual : _collectableExtraVisuals)
        if (engine::GameObject* v = visual.get()) v->SetActive(true);
}

void CollectableController::Update() {
    if (std::fabs(rotationSpeed) > SpinEpsilon) RotateVisuals();
    TryReposition();
}

void CollectableController::RotateVisuals() { Spin(visualContainer, rotationSpeed); }

void CollectableController::TryReposition() {
    if (_collected || !HasRepositions()) return;
    const Controller::CharController* racer = _characterController.get();
    const GameManager* game = _gameManager.get();
    if (!racer || !game || racer->CharacterStatus() != Controller::CharacterStatus::OnTube) return;
    const float progress = game->GetPlayerProgressPercent(*racer);
    if (progress <= static_cast<float>(_collectablePositionPercentage + RepositionDistanceThreshold)) return;
    // The step counts from the collectable's own position, not from the racer's: at 40 with a
    // distance of 20 the target is 60, however far past the racer already is.
    const int target = _collectablePositionPercentage + _repositionDistancePercentage;
    if (target > MaxRepositionPercentage) {
        // Left behind the player for good.
        _currentRepositionCount = _maxRepositions;
        return;
    }
    Marquel::CollectableSpawnManager* spawner = _collectableSpawnManager.get();
    if (spawner && spawner->TryRepositionCollectable(this, target)) {
        // Count and position change only on success. After a failure both stay as they were, so
        // the next Update tries the same target again.
        ++_currentRepositionCount;
        _collectablePositionPercentage = target;
        return;
    }
    engine::Log::Error(engine::system::Format("Collectable: Error repositioning collectable to {0}%", target));
}

void CollectableController::Collect() {
    DisableTrigger(boxCollider);
    // Keeps TryReposition from moving the object while it shrinks away.
    _collected = true;
    DestroyVisual();
}

void CollectableController::DestroyVisual() { CoursePickupEffects::Vanish(gameObject(), collectFx.get()); }
