// The finish pool, the obstacles and the mid-air glider pickup.

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "course/MidAirCollectableController.h"
#include "course/ObstacleController.h"
#include "course/CoursePickupEffects.h"
#include "course/PoolController.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "race/GameManager.h"

// ---- finish pool ----

void PoolController::Awake() {
    if (GameManager* game = GameManager::Instance()) game->poolController = this;
}

void PoolController::Start() {
    // The record's switch, read whether or not the feature is on.
    if (engine::GameObject* fx = FxWaterPool.get())
        fx->SetActive(FeatureManager::Configuration().NewVFX.Config().NewVFXEnabled);
}

namespace Marquel::Features::Pool_Size {

// Replaces the local scale instead of multiplying it, so the result does not depend on the scale
// set before; with the feature off that scale stays.
void PoolContainer::Start() {
    if (FeatureManager::Configuration().PoolSize) transform().SetLocalScale(SmallPoolScale);
}

}  // namespace Marquel::Features::Pool_Size

// ---- obstacles ----

void ObstacleController::BreakObstacle(engine::Transform* charRigid) {
    (void)charRigid;
    // Only the colliders and the visual go off. The obstacle's own object stays active, and empty
    // references are skipped.
    for (const auto& collider : boxColliders)
        if (engine::physics::Collider* c = collider.get()) c->SetEnabled(false);
    if (engine::GameObject* visual = VisualContainer.get()) visual->SetActive(false);
    if (engine::GameObject* particles = BreakParticles.get()) particles->SetActive(true);
}

// ---- mid-air glider pickup ----

void MidAirCollectableController::Start() {
    // The new look needs all three of its parts. If one is unset, the old glider and sun wrapper
    // are left as they are, so the two looks never mix here.
    if (CoursePickupEffects::NewVfxOn() && NewGlider && GlowFX && NewSunWrapper) {
        if (engine::GameObject* old = OldGlider.get()) old->SetActive(false);
        if (engine::GameObject* old = OldSunWrapper.get()) old->SetActive(false);
        NewGlider->SetActive(true);
        GlowFX->SetActive(true);
        NewSunWrapper->SetActive(true);
    }
    _faceCamera.value = StartRoutine(FaceCameraRoutine());
}

// Runs until it is stopped from outside. Waiting for the end of the frame lets the camera finish
// its movement first, and a frame without a sun or main camera is skipped, not fatal.
engine::Routine MidAirCollectableController::FaceCameraRoutine() {
    while (true) {
        co_await engine::WaitForEndOfFrame{};
        engine::Transform* sun = BackgroundSun.get();
        const engine::render::Camera* camera = engine::render::Camera::main();
        if (sun && camera) sun->LookAt(camera->transform().position());
    }
}

void MidAirCollectableController::Collect(engine::Transform& charRigid) {
    // Set before the event is raised, so its subscribers already find the pickup taken.
    _taken = true;
    EventBus::OnDefaultGliderTaken->Raise();
    // Moves to the racer before the effects are switched on, so they start where the racer is.
    transform().SetPositionAndRotation(charRigid.position(), charRigid.rotation());
    if (engine::GameObject* visual = visualContainer.get()) visual->SetActive(false);
    if (engine::GameObject* effects = CollectEffects.get()) effects->SetActive(true);
    // The delay keeps the object alive after its visual is hidden, giving the collect effects time
    // to show.
    engine::Object::Destroy(gameObject(), DestroyDelay);
}
