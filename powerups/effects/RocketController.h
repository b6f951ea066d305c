#pragma once

#include "platform/runtime/GameObject.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Transform.h"
#include "powerups/effects/Powerup.h"

class BotController;
class PathFollower;
namespace Controller {
class CharController;
class CharVisualController;
}  // namespace Controller

// One rubber duck: a homing projectile that rides the course on its own follower toward one bot
// ahead, swaying side to side, and knocks it off the tube. A duck lives for one shot.
class RocketController : public Powerup {
public:
    // ---- designer values ----
    float duckStartSpeed = 40.0f;
    float duckMaxSpeed = 80.0f;
    // The duck's lifetime in seconds.
    float maxDuration = 6.0f;
    // Distance over which the approach speeds up.
    float DistanceAcceleration = 30.0f;
    float sideMovmentSpeed = 2.0f;
    engine::Ref<engine::GameObject> GO;
    // Seconds between the ducks of one pickup, per duck index.
    float ShowingDelay = 0.5f;
    engine::Ref<PathFollower> pathFollower;
    float hitDistance = 1.5f;
    engine::Ref<engine::GameObject> HitVFX;
    float xPosFactor = 2.0f;
    float yPosFactor = 1.0f;
    float xRotFactor = 50.0f;

    // ---- run-time ----
    bool canMove = false;
    float currnetDuration = 0.0f;
    float currentSpeed = 0.0f;
    engine::Ref<Controller::CharController> shooter_CharController;
    engine::Ref<Controller::CharController> target_CharController;
    engine::Ref<Controller::CharVisualController> target_CharVisualController;
    float tubePos = 0.0f;
    int dir = 1;
    bool isInit = false;
    bool isCentered = false;
    engine::PerInstance<engine::RoutineHandle> settingCor;

    // Straight-line distance to the target's visual container (0 without one).
    float distanceFromTarget() const;
    bool isPathFolowing() const { return distanceFromTarget() > PathFollowingDistance; }
    bool durationFinished() const { return currnetDuration >= maxDuration; }
    engine::Transform* target_Transform() const;
    // The target exists and is still ahead of the player.
    bool targetIsWorking() const;

    void SetTarget(Controller::CharController* shooterCharC, BotController* bot, float delay);

    // Closer than this the duck leaves its riding line and flies straight at the target.
    static constexpr float PathFollowingDistance = 2.0f;

protected:
    void FixedUpdate() override;
    void OnPowerUpDisabled() override;

private:
    engine::Routine SettingUp(engine::Ref<Controller::CharController> shooter, engine::Ref<BotController> bot, float delay);
    void FollowerUpdate();
    void Retarget(Controller::CharController& bot);
};
