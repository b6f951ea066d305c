#pragma once

#include <memory>
#include <string_view>

#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::anim {
class Animator;
class AnimatorController;
}  // namespace engine::anim

namespace Controller {

class CharVisualController;

// Sizes the giant-shield power-up reads off the model.
struct GiantShieldClass {
    float ScaleUpSize = 2.0f;
    float ScaleUpDownDuration = 2.0f;
};

// The driver of a character model's animator, on the root of every character template. The
// parameter and state names are the contract with the templates' state machines (data/racers/).
class HumanoidController : public engine::Component {
public:
    // Animator parameters.
    static constexpr std::string_view kIdle = "idle", kLeft = "left", kCenter = "center", kRight = "right",
                                      kBoost = "boost", kGlider = "glider", kFall = "fall", kDiveJump = "diveJump",
                                      kSwim = "swim", kIdleSwim = "idleSwim", kStandup = "standup", kSurf = "surf",
                                      kShowcaseIdle = "ShowcaseIdle", kFallSpeedMult = "fallSpeedMult",
                                      kDiveFromSky = "DiveFromSky", kNewStandUp = "newStandUp",
                                      kHitObstacle = "HitObstacle", kUpgradePower = "upgradePower",
                                      kUpgradeSpeed = "upgradeSpeed", kUpgradeIncome = "UpgradeIncome",
                                      kSkinChange = "SkinChange", kPodiumWin = "PodiumWin",
                                      kPodiumNeutral = "PodiumNeutral", kPodiumLose = "PodiumLose";
    // States played by name.
    static constexpr std::string_view kIdleState = "idle", kHitState = "Hit", kDiveJumpState = "diveJump";
    // Steering poses are centred below this many degrees of roll.
    static constexpr float kCentreRoll = 20.0f;

    engine::Ref<engine::anim::Animator> animator;
    // State machine used while the NewCharacterAnimations feature is on.
    std::shared_ptr<const engine::anim::AnimatorController> newCharacterAnimationController;
    engine::Ref<CharVisualController> charVisualController;
    engine::Ref<engine::GameObject> Crown;
    engine::Ref<engine::Transform> FloatieInHand;
    engine::Ref<engine::GameObject> currentFloatieInHand;
    GiantShieldClass GiantShield;
    engine::Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool isMeteorInProgress = false;
    bool countDownFinished = false;
    // Set on the showcase copies of the player's model.
    bool isPlayer = false;
    bool RollAnimationEnabled = false;
    engine::Ref<engine::GameObject> HeadStarEffects;

    engine::anim::Animator* Animator() const;
    engine::anim::Animator* GetAnimator() const { return Animator(); }

    // ---- racer poses ----
    void Idle();
    void IdleAnimation();
    void Fall();
    void Glider();
    void DiveJump(bool isDirectJump);
    void Swim();
    void IdleSwim();
    void Surf();
    void StandUp(bool stars);
    // `currentRotation`: the racer's steering roll in degrees.
    void RollAnimation(float currentRotation);
    void BoostAnimation();
    void StopBoostAnimation();
    void StopBoostAnimationInAir();
    void HitObstacle();
    void ForceLanding();
    void SetFallSpeedMult(float value);
    void StartMeteor();
    void StopMeteor();
    // One turn about the vertical axis over `time` seconds of real time.
    void RotateCharacter(float time);

    // ---- showcase and podium ----
    void PowerAnimation();
    void SpeedAnimation();
    void PassiveIncomeAnimation();
    void SpinAnimation();
    void ApplyRootMotion(bool isApplied);
    void SkinChangeAnimation();
    void PodiumShowcase(int pos);
    void PodiumShowcaseNoSad(int pos);

    // A model-only copy of the floatie in the hand anchor.
    void SetFloatieInHand(const engine::Template& floatieTemplate);

    void CountDownStarted() { countDownFinished = false; }
    void CountDownFinished() { countDownFinished = true; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetBool(std::string_view name, bool value) const;
    void SetTrigger(std::string_view name) const;
    void SetFlags(std::initializer_list<std::string_view> names, bool value) const;
    void ClearPodiumFlags() const;
    bool RacerAlive() const;
    engine::Routine SkinChangeRoutine();

    engine::PerInstance<engine::Subscription> countDownStart_;
    engine::PerInstance<engine::Subscription> countDownFinish_;
};

}  // namespace Controller
