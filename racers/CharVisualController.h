#pragma once

#include "platform/runtime/Component.h"

namespace Controller {

// The racer's visual facade: body, animations and effects. Headless so far: it keeps the state
// the racer asks for; the animator driving comes with the visuals.
class CharVisualController : public engine::Component {
public:
    // The racer's pose as last asked for.
    enum class Pose { Idle, Fall, Glider, DiveJump };

    void PlayIdle() {
        boostAnimation = false;
        pose = Pose::Idle;
    }
    // Idle pose after a forced landing or the bounce back onto the course.
    void IdleAnimation() { PlayIdle(); }
    void CharacterAnimationFall() { pose = Pose::Fall; }
    void CharacterAnimationGlider() { pose = Pose::Glider; }
    void CharacterAnimationDiveJump(bool isDirectJump) {
        (void)isDirectJump;
        pose = Pose::DiveJump;
    }
    void PlayBoost() { boostAnimation = true; }
    // `inAir` picks the in-air variant of the stop.
    void StopBoost(bool inAir) {
        (void)inAir;
        boostAnimation = false;
    }
    // The hit reaction.
    void HitObstacle() { ++hitReactions; }
    // The landing pose after a dive.
    void ForceLanding() { ++forcedLandings; }
    void StopMeteor() { meteor = false; }
    // Roll animation towards the racer's roll angle.
    void UpdateControlRotation(float roll) { controlRoll = roll; }
    // Whirlpool spin of the humanoid for `seconds`.
    void RotateHumanoid(float seconds) { (void)seconds; }
    // Top-three effects for a 0-based race position.
    void UpdateTopThree(int position) { racePosition = position; }

    bool boostAnimation = false;
    Pose pose = Pose::Idle;
    int hitReactions = 0;
    int forcedLandings = 0;
    bool meteor = false;
    float controlRoll = 0.0f;
    int racePosition = -1;
};

}  // namespace Controller
