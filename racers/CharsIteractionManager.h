#pragma once

#include <string_view>

#include "core/SingletonMB.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/json/Json.h"
#include "platform/runtime/Math.h"

namespace Controller {
class CharController;
class CharRigidController;
}  // namespace Controller

// The contact tuning designers set, read from data/racers/CharsIteractionManager.json by whoever
// creates the manager. A missing or broken file is logged and leaves the defaults.
struct CharsIteractionSettings {
    static constexpr std::string_view DataFile = "racers/CharsIteractionManager.json";

    float MaxAcceleration = 0.0f;
    float AccelerationDuration = 0.0f;
    float MaxBraking = 0.0f;
    float BrakingDuration = 0.0f;
    float BumpForceK = 1.0f;
    float MinBumpForce = 0.0f;
    float MaxBumpForce = 0.0f;
    float BumpForceDecreasingK = 0.0f;

    SD_JSON_RECORD(CharsIteractionSettings, MaxAcceleration, AccelerationDuration, MaxBraking, BrakingDuration,
                   BumpForceK, MinBumpForce, MaxBumpForce, BumpForceDecreasingK)

    static CharsIteractionSettings Load();
};

// One-instance resolver of racer-against-racer contacts on the tube, and of a rocket or spark
// reaching a bot: from which side the other racer came, who wins the sideways push, then brakes,
// speed-ups, bumps and control stops. The player wins more easily than bots, and shark mode, the
// boost and the shield, freeze, rocket and electric power-ups turn its contacts into knock-outs.
class CharsIteractionManager : public SingletonMB<CharsIteractionManager> {
public:
    // The side of the first racer on which the second one is.
    enum class CollisionDirectionStatus : int {
        CollidedFromBack = 0,
        CollidedFromFront = 1,
        CollidedFromRight = 2,
        CollidedFromLeft = 3
    };

    // Racer-against-racer contacts are resolved only while set; the race flow sets it.
    bool CheckingEnabled = false;
    // Direction of the last freeze, shield, rocket or electric contact; the next force reads it.
    CollisionDirectionStatus colDirStatus = CollisionDirectionStatus::CollidedFromBack;
    // Draw in [0, 9] of the last shield, freeze or rocket contact.
    int rand = 0;
    // Forward push of a racer bumped from behind: curve over 0..1, strength, seconds.
    engine::anim::AnimationCurve AccelerationCurve = engine::anim::AnimationCurve::Linear(0, 1, 1, 0);
    // Slow-down: curve over 0..1, strength, seconds. The speed part is curve x strength, so the
    // template's curve (or strength) is negative.
    engine::anim::AnimationCurve BrakingCurve = engine::anim::AnimationCurve::Linear(0, 1, 1, 0);
    float MaxAcceleration = 0.0f;
    float AccelerationDuration = 0.0f;
    float MaxBraking = 0.0f;
    float BrakingDuration = 0.0f;
    // Factor of every bump force handed to a racer.
    float BumpForceK = 1.0f;
    // x: smallest, y: largest contact force.
    engine::Vector2 MinMaxBumpForce{0.0f};
    // Force a sideways bump loses per second.
    float BumpForceDecreasingK = 0.0f;

    void Apply(const CharsIteractionSettings& settings);

    void Init() { CheckingEnabled = false; }
    void StartChecking() { CheckingEnabled = true; }

    // Reported by the body whose trigger saw the other racer; both bodies report, one report acts.
    void CharsCollided(Controller::CharRigidController& first, Controller::CharRigidController& second);
    // A rocket reached a bot.
    void RocketBotCollided(Controller::CharRigidController& botBody);
    // An electric spark reached a bot.
    void ElectricBotCollided(Controller::CharRigidController& botBody);

    CollisionDirectionStatus GetCollisionDirecitonStatus(const Controller::CharController& a,
                                                         const Controller::CharController& b,
                                                         bool sharkCollision) const;
    // Positive when a wins the sideways contact.
    float GetCollisionForcePriority(const Controller::CharController& a, const Controller::CharController& b);
    float GetCollisionForcePriorityOnShield(const Controller::CharController& a,
                                            const Controller::CharController& b) const;

private:
    float ForceFromSideSpeeds(const Controller::CharController& a, engine::Vector3 va,
                              const Controller::CharController& b) const;
    void PlayerCollided(Controller::CharController& player, Controller::CharController& bot);
    void ShieldCollided(Controller::CharController& player, Controller::CharController& bot);
    void FrozenCollided(Controller::CharController& player, Controller::CharController& bot);
    void BotsCollided(Controller::CharController& a, Controller::CharController& b);
    // The player's power-up knock-out of a bot: pushed to the left, replaced at once by a push to the right.
    void KnockOutBothWays(Controller::CharController& bot, float force, Controller::CharController& player);

    void AccelerateChar(Controller::CharController& c, Controller::CharController& bumper);
    void BrakeChar(Controller::CharController& c);
    void BumpToRightChar(Controller::CharController& c, float force, Controller::CharController& bumper);
    void BumpToLeftChar(Controller::CharController& c, float force, Controller::CharController& bumper);
    void BumpChar(Controller::CharController& c, bool toRight, float force, Controller::CharController& bumper);
    void StopControl(Controller::CharController& c);
};
