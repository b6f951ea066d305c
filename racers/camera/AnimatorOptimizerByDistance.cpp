/*
 * Saves animation work by switching a character's animator off when it is far from the camera and
 * on again when it is near. Race start and game completion set and clear isActivated, and Update
 * acts only in between, comparing the measured distance with the limit held by the
 * CameraController.
 */
#include "racers/camera/AnimatorOptimizerByDistance.h"

#include "core/EventBus.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/GameObject.h"
#include "race/GameManager.h"
#include "racers/CharacterVisualContainer.h"
#include "racers/HumanoidController.h"
#include "racers/camera/CameraController.h"
#include "racers/camera/DistanceFromCamera.h"

void AnimatorOptimizerByDistance::Start() {
    EventBus::OnRaceStart->Add(this, &AnimatorOptimizerByDistance::OnRaceStart);
    EventBus::OnGameCompleted->Add(this, &AnimatorOptimizerByDistance::OnGameCompleted);
    distanceFromCamera = gameObject().GetComponent<DistanceFromCamera>();
    characterVisualContainer = gameObject().GetComponent<Controller::CharacterVisualContainer>();
}

void AnimatorOptimizerByDistance::OnDestroy() {
    EventBus::OnRaceStart->Remove(this, &AnimatorOptimizerByDistance::OnRaceStart);
    EventBus::OnGameCompleted->Remove(this, &AnimatorOptimizerByDistance::OnGameCompleted);
}

void AnimatorOptimizerByDistance::OnRaceStart() { isActivated = true; }

void AnimatorOptimizerByDistance::OnGameCompleted() { isActivated = false; }

void AnimatorOptimizerByDistance::SetAnimatorActive(bool value) {
    if (auto* a = animator.get()) a->SetEnabled(value);
}

void AnimatorOptimizerByDistance::Update() {
    if (!*GameManager::GameStarted || !isActivated) return;
    // The animator is looked up here and not in Start, because the container's humanoid may not be
    // set yet. Until one is found, each frame tries again.
    if (!animator) {
        const Controller::CharacterVisualContainer* container = characterVisualContainer.get();
        const Controller::HumanoidController* humanoid = container ? container->humanoidController.get() : nullptr;
        if (humanoid) animator = humanoid->Animator();
        if (!animator) return;
    }
    const DistanceFromCamera* reading = distanceFromCamera.get();
    const CameraController* camera = CameraController::Instance();
    if (!reading || !camera) return;
    // The limit itself counts as far: with a limit of 30, a distance of 29.9 keeps the animator on
    // and 30 turns it off.
    const bool near = reading->GetDistanceFromCamera() < camera->animatorOptimizerDistance;
    if (near != animator->enabled()) SetAnimatorActive(near);
}
