// The pushes of the course's air mechanics on the racer's body, the coin multiplier gate, and the
// racer's base reaction to an obstacle.

#include <string>

#include "core/features/FeatureManager.h"
#include "course/ObstacleController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "powerups/PowerUpsManager.h"
#include "racers/CharController.h"
#include "racers/CharInteractionStatus.h"
#include "racers/CharRigidController.h"
#include "racers/CharVisualController.h"

namespace Controller {

namespace {

// The newer air physics: launches are velocity changes instead of impulses.
bool NewAirPhysics() {
    // One enabled switch out of the three is enough to select the newer physics.
    const auto& features = FeatureManager::Configuration();
    return static_cast<bool>(features.LongerLevels) || static_cast<bool>(features.SmartBotsV4) ||
           static_cast<bool>(features.MidLevelInterstitial);
}

constexpr float NewPhysicsBounceY = 10.0f;
constexpr float OldPhysicsBounceScale = 10.0f;
constexpr float RingLaunchSpeed = 10.0f;
constexpr float RingTurnDuration = 0.25f;

// Launches call this before adding their push, so the result does not depend on how fast the racer
// was falling. Without it, a push of 10 on a body falling at 30 would still leave it falling at
// 20.
void ClearVerticalSpeed(engine::physics::Rigidbody& body) {
    engine::Vector3 v = body.velocity();
    v.y = 0.0f;
    body.SetVelocity(v);
}

}  // namespace

// Throws the racer up from a bounce pad. With the newer physics the upward part is a fixed speed
// change of 10, independent of yForce and of the body's mass. Otherwise a yForce of 3 becomes an
// impulse of 30, whose effect shrinks as the mass grows. The pad's forward direction adds a small
// push of length one in both cases.
void CharRigidController::BounceTrigger(engine::Transform& bouncePadTransform, float boostDuration, float yForce) {
    (void)boostDuration;
    engine::physics::Rigidbody* body = Rigidbody();
    if (!body) return;
    const bool newPhysics = NewAirPhysics();
    const float up = newPhysics ? NewPhysicsBounceY : yForce * OldPhysicsBounceScale;
    airBoostDirection = bouncePadTransform.forward() + engine::Vector3(0.0f, up, 0.0f);
    ClearVerticalSpeed(*body);
    body->AddForce(airBoostDirection,
                   newPhysics ? engine::physics::ForceMode::VelocityChange : engine::physics::ForceMode::Impulse);
    if (CharController* racer = charController.get())
        if (CharVisualController* visual = racer->GetCharVisualController()) visual->HitObstacle();
}

// Sends the racer from one speed ring towards the next, or along the ring's own direction when
// there is no next one. Without a rigid body nothing happens, not even the boost at the end.
void CharRigidController::FloatingSpeedRingTrigger(engine::Transform& floatingSpeedRingTransform,
                                                   engine::Transform* nextRing, float boostDuration, float yForce) {
    engine::physics::Rigidbody* body = Rigidbody();
    if (!body) return;
    if (NewAirPhysics()) {
        // The sign is flipped to give an upward speed: a gravity of -10 yields 5.
        const float halfGravity = -0.5f * engine::physics::Physics::gravity().y;
        engine::Vector3 launch(0.0f);
        engine::Vector3 d(0.0f);
        if (!nextRing) {
            d = floatingSpeedRingTransform.forward();
            const float length = engine::Vec::Magnitude(d);
            // The length includes the vertical part, so a tilted ring launches more slowly along
            // the ground: a direction of (0.6, 0.8, 0) gives a sideways speed of 6, not 10.
            if (length > 0.0f) launch = engine::Vector3(d.x / length * RingLaunchSpeed, halfGravity, d.z / length * RingLaunchSpeed);
        } else {
            d = nextRing->position() - transform().position();
            const float horizontal = engine::Vec::Magnitude(engine::Vector2(d.x, d.z));
            const float speed = boostDuration > 0.0f ? horizontal / boostDuration : 0.0f;
            // For an offset of (6, 3, 8) and a duration of 2, the horizontal distance is 10 and
            // the speed 5, so the launch is (3, 3 + halfGravity, 4). A ring straight above has no
            // horizontal direction to divide by and gets the vertical part alone.
            launch = horizontal > 0.0f
                         ? engine::Vector3(speed * d.x / horizontal, d.y + halfGravity, speed * d.z / horizontal)
                         : engine::Vector3(0.0f, d.y + halfGravity, 0.0f);
        }
        ClearVerticalSpeed(*body);
        body->AddForce(launch, engine::physics::ForceMode::VelocityChange);
        // A zero offset has no direction to look along, so the turn is skipped. The previous turn
        // is ended first, or two tweens would write the same rotation.
        if (engine::Vec::SqrMagnitude(d) > 0.0f) {
            speedRingTween_.Kill(true);
            speedRingTween_ = engine::tween::RotateQuaternion(transform(), engine::Quat::LookRotation(engine::Vec::Normalize(d)),
                                                            RingTurnDuration)
                                  .SetEase(engine::tween::Ease::OutSine);
        }
    } else {
        ClearVerticalSpeed(*body);
        body->AddForce(floatingSpeedRingTransform.forward() + engine::Vector3(0.0f, yForce, 0.0f),
                       engine::physics::ForceMode::Impulse);
    }
    if (CharController* racer = charController.get()) racer->Boost(nullptr, boostDuration, false, false);
}

// The count rises before the label is checked, so a racer without a label still collects
// multipliers. The first gate takes it from 1 to 2 and shows "Coins x2".
void CharRigidController::AddMultiplier() {
    ++multiplierCount;
    engine::ui::TextLabel* label = multiplierText.get();
    if (!label) return;
    label->SetText("Coins x" + std::to_string(multiplierCount));
    // The earlier punch is ended first, since a new one started from a half-punched scale would
    // settle at the wrong size.
    multiplierTween_.Kill(true);
    multiplierTween_ = engine::tween::PunchScale(label->transform(), engine::Vector3(0.3f), 0.4f, 10, 1.0f);
}

void CharController::ObstacleTriggered(engine::GameObject* obstacle) {
    if (!CharacterAlive) return;
    bumperChar.reset();
    if (obstacle)
        if (auto* controller = obstacle->GetComponentInParent<ObstacleController>())
            controller->BreakObstacle(charRigidContainer.get());
    // Read once before the boost is stopped below, as both the animation choice and the braking
    // depend on the state at impact.
    const bool boosting = CharacterInteractionStatus() == CharInteractionStatus::Boosting;
    const auto* powerUps = PowerUpsManager::Instance();
    const bool shielded = powerUps && powerUps->isShieldOn;
    // The shield is a single shared flag, so it spares only the player the hit animation; bots
    // still play it while the shield is on.
    if (FeatureManager::Configuration().NewCharacterAnimations && !boosting && (!shielded || !IsPlayer()))
        if (CharVisualController* visual = GetCharVisualController()) visual->HitObstacle();
    // In shark mode the obstacle has already been broken, but the racer neither brakes nor raises
    // HitObstacle.
    if (SharkModeEnabled) return;
    if (boosting) {
        ForceStopBoosting();
        Brake(false, 0.2f, 1.0f);
    } else {
        Brake(false, 2.5f, 4.0f);
    }
    HitObstacle.Raise();
}

}  // namespace Controller
