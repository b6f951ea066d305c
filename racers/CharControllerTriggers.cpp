// The racer's base reactions to the course objects its body touches, and its part of the pool
// exit and of the stand-up after a fall.
#include "core/features/FeatureManager.h"
#include "core/pools/FxManager.h"
#include "core/pools/NewVFXManager.h"
#include "course/ICollectable.h"
#include "course/PendulumObstacleController.h"
#include "course/PoolController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tweens.h"
#include "race/GameManager.h"
#include "racers/CharController.h"
#include "racers/CharRigidController.h"
#include "racers/CharVisualController.h"
#include "racers/camera/CameraController.h"

namespace Controller {

namespace {

constexpr float PendulumForce = 20.0f;
// The body stands this far below the pool floor's height after a fall into the pool.
constexpr float PoolStandDepth = 0.65f;
// Seconds from the stand-up to the stars.
constexpr float StarsDelay = 0.5f;

}  // namespace

// The collectable is searched for upwards because the touched object may be a child of it. The -1
// selects the level's boost duration. Boost() still refuses a racer that is off the tube.
void CharController::BoosterTriggered(engine::GameObject* boosterGO) {
    if (!CharacterAlive) return;
    // A booster without a collectable still boosts.
    ICollectable* booster = boosterGO ? boosterGO->GetComponentInParent<ICollectable>() : nullptr;
    Boost(booster, -1.0f, true, false);
}

void CharController::CoinTriggered(engine::GameObject* coinObj) { (void)coinObj; }

// The sign of the angle picks the side: above 0 pushes left, while 0 and below push right with the
// same force.
void CharController::PendulumTriggered(engine::GameObject* other) {
    if (!CharacterAlive || !other) return;
    const auto* pendulum = other->GetComponentInParent<PendulumObstacleController>();
    if (!pendulum) return;
    if (pendulum->angle > 0.0f)
        BumpToLeftByPendulum(PendulumForce);
    else
        BumpToRightByPendulum(PendulumForce);
}

// Making the body kinematic stops physics forces from moving it. That is done for the player
// alone; the swim animation is for any racer with a visual.
void CharController::PoolWaterExit() {
    if (IsPlayer())
        if (auto* body = charRigidController.get())
            if (auto* rigidbody = body->Rigidbody()) rigidbody->SetIsKinematic(true);
    if (auto* visual = charVisualController.get()) visual->CharacterAnimationIdleSwim();
}

void CharController::StandUp(bool stars, bool isFloor) {
    if (auto* camera = CameraController::Instance()) camera->SetFlyingFx(false);
    engine::Transform* container = charRigidContainer.get();
    if (!container) return;
    const GameManager* game = GameManager::Instance();
    const PoolController* pool = game ? game->poolController.get() : nullptr;
    if (isFloor && pool) {
        engine::Vector3 p = container->position();
        // Only the height changes: with the pool at y = 2 the body is put at 1.35.
        p.y = pool->transform().position().y - PoolStandDepth;
        container->SetPosition(p);
    }
    // Pitch and roll are cleared and the heading is kept, so (20, 135, 40) becomes (0, 135, 0) and
    // the racer stands upright facing the same way.
    container->SetLocalEulerAngles(engine::Vector3(0.0f, container->localEulerAngles().y, 0.0f));
    if (auto* visual = charVisualController.get()) visual->CharacterAnimationStandUp(stars);

    if (NewVFXManager::NewVFXEnabled()) {
        const NewVFXRemoteConfiguration& vfx = FeatureManager::Configuration().NewVFX.Config();
        if (auto* fx = Managers::FxManager::Instance()) fx->ShowFxLose(container->position() + vfx.LoseOffset);
        // The stars come after a delay, in which the racer or the effects manager may go. The body
        // is therefore held by a Ref, the offset is copied and the manager is looked up again. The
        // position is read at that later moment, so the stars appear where the racer then is.
        engine::Ref<engine::Transform> body(container);
        const engine::Vector3 offset = vfx.StarsOffset;
        engine::tween::DelayedCall(StarsDelay, [body, offset] {
            engine::Transform* t = body.get();
            Managers::FxManager* fx = Managers::FxManager::Instance();
            if (t && fx) fx->ShowFxCharacterStars(t->position() + offset);
        });
    } else if (IsPlayer() && Managers::FxManager::Instance()) {
        if (auto* hit = groundHitFx.get()) {
            // Switching off first restarts the effect; activating an object that is already active
            // would change nothing.
            hit->SetActive(false);
            hit->SetActive(true);
        }
    }
}

}  // namespace Controller
