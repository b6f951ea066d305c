/*
 * Turns the racer's states into animator flags, triggers and direct plays, and handles the model's
 * meteor tint, turns, podium poses and held floatie. Flags stay set until cleared, so state
 * methods such as Fall and Swim also clear those of states they replace. RollAnimationEnabled is
 * shared between the boost, idle and steering methods and decides whether steering may change the
 * pose. The NewCharacterAnimations feature selects the animator controller, the steering rule and
 * the trigger for direct dives. Without an animator the flag and trigger calls do nothing.
 */
#include "racers/HumanoidController.h"

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "core/pools/NewVFXManager.h"
#include "platform/anim/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "racers/CharController.h"
#include "racers/CharVisualController.h"
#include "racers/TransportBuoy.h"

namespace Controller {

namespace {
bool NewCharacterAnimations() { return static_cast<bool>(FeatureManager::Configuration().NewCharacterAnimations); }
}  // namespace

engine::anim::Animator* HumanoidController::Animator() const { return animator.get(); }

void HumanoidController::SetBool(std::string_view name, bool value) const {
    if (auto* a = animator.get()) a->SetBool(name, value);
}

void HumanoidController::SetTrigger(std::string_view name) const {
    if (auto* a = animator.get()) a->SetTrigger(name);
}

void HumanoidController::SetFlags(std::initializer_list<std::string_view> names, bool value) const {
    for (std::string_view name : names) SetBool(name, value);
}

bool HumanoidController::RacerAlive() const {
    const CharVisualController* visual = charVisualController.get();
    const CharController* racer = visual ? visual->charController.get() : nullptr;
    // Also false when the visual or its racer is not set, which makes IdleAnimation do nothing.
    return racer && racer->CharacterAlive;
}

void HumanoidController::Awake() {
    // Without the feature or a new controller the animator keeps the one it has.
    if (NewCharacterAnimations() && newCharacterAnimationController)
        if (auto* a = animator.get()) a->SetController(newCharacterAnimationController);
}

void HumanoidController::OnEnable() {
    // Only the new set picks its steering pose by the countdown, so the old one needs no
    // subscriptions.
    if (!NewCharacterAnimations()) return;
    countDownStart_.value = EventBus::OnCountDownStart->Subscribe([this] { CountDownStarted(); });
    countDownFinish_.value = EventBus::OnCountDownFinish->Subscribe([this] { CountDownFinished(); });
}

void HumanoidController::OnDisable() {
    // Dropped on disable and taken again on enable, so the handlers, which capture this, do not
    // run for a disabled component.
    countDownStart_.value.Reset();
    countDownFinish_.value.Reset();
}

void HumanoidController::Idle() {
    IdleAnimation();
    if (auto* stars = HeadStarEffects.get()) stars->SetActive(false);
    // The player gets a showcase flag, while other racers are put straight into the idle state.
    // This part runs even when IdleAnimation has returned early for a racer that is not alive.
    if (isPlayer) {
        SetBool(kShowcaseIdle, true);
    } else if (auto* a = animator.get()) {
        a->Play(kIdleState, -1, 0.0f);
    }
}

void HumanoidController::IdleAnimation() {
    if (!RacerAlive()) return;
    // Lifts the steering lock that BoostAnimation sets.
    RollAnimationEnabled = true;
    SetFlags({kFall, kLeft, kCenter, kRight, kBoost, kStandup, kDiveJump, kSwim, kIdleSwim, kGlider, kSurf}, false);
    SetBool(kIdle, true);
}

void HumanoidController::Fall() {
    SetFlags({kIdle, kLeft, kCenter, kRight, kBoost, kGlider}, false);
    SetBool(kFall, true);
}

void HumanoidController::Glider() {
    SetBool(kFall, false);
    SetBool(kGlider, true);
}

void HumanoidController::DiveJump(bool isDirectJump) {
    SetFlags({kIdle, kLeft, kCenter, kRight, kBoost, kFall}, false);
    // A direct jump in the new set fires a one-time trigger; the other dives hold a flag that Swim
    // clears.
    if (isDirectJump && NewCharacterAnimations())
        SetTrigger(kDiveFromSky);
    else
        SetBool(kDiveJump, true);
    SetBool(kSwim, false);
}

void HumanoidController::Swim() {
    SetBool(kDiveJump, false);
    // Swim and IdleSwim clear each other's flag, so a racer can switch between them in either
    // direction.
    SetBool(kIdleSwim, false);
    SetBool(kSwim, true);
}

void HumanoidController::IdleSwim() {
    SetBool(kSwim, false);
    SetBool(kIdleSwim, true);
}

void HumanoidController::Surf() {
    SetBool(kIdle, false);
    SetBool(kSurf, true);
}

void HumanoidController::StandUp(bool stars) {
    SetTrigger(kNewStandUp);
    // These stars belong to the old effects and are left off when the new ones are enabled; Idle
    // switches them off again.
    if (stars && !NewVFXManager::NewVFXEnabled())
        if (auto* effect = HeadStarEffects.get()) effect->SetActive(true);
}

void HumanoidController::RollAnimation(float currentRotation) {
    if (!RollAnimationEnabled) return;
    std::string_view pose = kCenter;
    if (NewCharacterAnimations()) {
        // The new set has one steering pose per phase of the race.
        pose = countDownFinished ? kLeft : kCenter;
    } else if (std::abs(currentRotation) < kCentreRoll) {
        pose = kCenter;
    } else {
        // Outside the centre zone the sign picks the side, positive for right and negative for
        // left.
        pose = currentRotation > 0.0f ? kRight : kLeft;
    }
    // Writes all three flags, so the previous pose is cleared in the same pass: kRight gives
    // false, false, true.
    for (std::string_view name : {kLeft, kCenter, kRight}) SetBool(name, name == pose);
}

void HumanoidController::BoostAnimation() {
    // Without this lock the next RollAnimation call would set a steering flag alongside the boost.
    RollAnimationEnabled = false;
    SetBool(kBoost, true);
    SetFlags({kFall, kCenter, kLeft, kRight, kIdle}, false);
}

void HumanoidController::StopBoostAnimation() {
    RollAnimationEnabled = true;
    SetBool(kBoost, false);
}

// Unlike StopBoostAnimation, this goes on to the fall pose and leaves RollAnimationEnabled as it
// is, so a lock set by the boost stays on.
void HumanoidController::StopBoostAnimationInAir() {
    SetBool(kBoost, false);
    SetBool(kFall, true);
}

void HumanoidController::HitObstacle() { SetTrigger(kHitObstacle); }

void HumanoidController::ForceLanding() {
    auto* a = animator.get();
    // The state of layer 0 can only be read when the animator has a layer.
    if (!a || a->layerCount() == 0) return;
    // Cuts a dive that is still playing straight to the hit state; in other states nothing
    // changes.
    if (a->GetCurrentAnimatorStateInfo(0).IsName(kDiveJumpState)) a->Play(kHitState, 0, 0.0f);
}

void HumanoidController::SetFallSpeedMult(float value) {
    if (auto* a = animator.get()) a->SetFloat(kFallSpeedMult, value);
}

void HumanoidController::StartMeteor() {
    isMeteorInProgress = true;
    auto* skin = GetComponentInChildren<engine::render::SkinnedMeshRenderer>(true);
    if (!skin) return;
    const std::shared_ptr<engine::render::Material> material = skin->material();
    if (!material) return;
    // Must be read before the material turns black, because StopMeteor restores the colour from
    // it.
    startColor = material->color();
    material->SetColor("_Color", engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
}

void HumanoidController::StopMeteor() {
    // Without a meteor in progress there is no tint to undo, so the material is left alone.
    if (!isMeteorInProgress) return;
    isMeteorInProgress = false;
    auto* skin = GetComponentInChildren<engine::render::SkinnedMeshRenderer>(true);
    if (!skin) return;
    if (const auto material = skin->material()) material->SetColor("_Color", startColor);
}

void HumanoidController::RotateCharacter(float time) {
    // Adds one full turn to the current rotation. FastBeyond360 matters because a shortest-path
    // rotation would treat 360 degrees as no movement, and the linear ease keeps the turn even.
    engine::tween::LocalRotate(transform(), engine::Vector3(0.0f, 360.0f, 0.0f), time,
                               engine::tween::RotateMode::FastBeyond360)
        .SetRelative(true)
        .SetEase(engine::tween::Ease::Linear)
        .SetUpdate(true);
}

void HumanoidController::PowerAnimation() { SetTrigger(kUpgradePower); }
void HumanoidController::SpeedAnimation() { SetTrigger(kUpgradeSpeed); }
void HumanoidController::PassiveIncomeAnimation() { SetTrigger(kUpgradeIncome); }
void HumanoidController::SpinAnimation() { SetTrigger(kSkinChange); }

void HumanoidController::ApplyRootMotion(bool isApplied) {
    if (auto* a = animator.get()) a->SetApplyRootMotion(isApplied);
}

void HumanoidController::SkinChangeAnimation() { StartRoutine(SkinChangeRoutine()); }

engine::Routine HumanoidController::SkinChangeRoutine() {
    // Waits in real time, so the delay also passes while game time is stopped.
    co_await engine::WaitForSecondsRealtime(0.1f);
    // Root motion goes on before the trigger and stays on when the routine ends.
    ApplyRootMotion(true);
    const engine::Vector3 scale = transform().localScale();
    // The punch is 30 percent of the current scale, so a scale of 2 is punched by 0.6 and the
    // effect keeps its proportion on models of different size.
    engine::tween::PunchScale(transform(), scale * 0.3f, 0.5f, 1, 1.0f);
    SetTrigger(kSkinChange);
}

// Brings a racer from its race state to plain idle before a podium trigger. Unlike IdleAnimation
// it also clears kShowcaseIdle and does not need the racer to be alive.
void HumanoidController::ClearPodiumFlags() const {
    SetFlags({kLeft, kCenter, kRight, kBoost, kGlider, kDiveJump, kFall, kSwim, kIdleSwim, kSurf, kShowcaseIdle},
             false);
    SetBool(kIdle, true);
}

void HumanoidController::PodiumShowcase(int pos) {
    ClearPodiumFlags();
    // Positions count from 0: 0 plays the win, 1 the neutral pose and other values the losing one.
    SetTrigger(pos == 0 ? kPodiumWin : pos == 1 ? kPodiumNeutral : kPodiumLose);
}

void HumanoidController::PodiumShowcaseNoSad(int pos) {
    // The animator may have been disabled, and the flags and trigger below need it running to show
    // a pose.
    if (auto* a = animator.get()) a->SetEnabled(true);
    ClearPodiumFlags();
    // Position 2, which loses in PodiumShowcase, gets the neutral pose here.
    SetTrigger(pos == 0 ? kPodiumWin : kPodiumNeutral);
}

void HumanoidController::SetFloatieInHand(const engine::Template& floatieTemplate) {
    engine::Transform* anchor = FloatieInHand.get();
    if (!anchor) {
        engine::Log::Error("Floatie in hand reference is missing for : " + gameObject().name());
        return;
    }
    // Removes the floatie already held, so repeated calls do not pile up copies under the anchor.
    if (auto* previous = currentFloatieInHand.get()) engine::Object::Destroy(*previous);
    engine::GameObject* copy = engine::Object::Instantiate(floatieTemplate, anchor);
    // Stored before the null check, so a failed copy also drops the reference to the destroyed
    // floatie.
    currentFloatieInHand = copy;
    if (!copy) return;
    // The copy is only a model: no race behaviour, no animation.
    if (auto* buoy = copy->GetComponent<TransportBuoy>()) engine::Object::Destroy(*buoy);
    if (auto* copyAnimator = copy->GetComponent<engine::anim::Animator>()) engine::Object::Destroy(*copyAnimator);
    // The pose marker of the template is the anchor's first child.
    engine::Transform* marker = anchor->GetChild(0);
    // Without a marker the copy keeps the pose it was created with.
    if (!marker) return;
    // The marker and the copy share the anchor as parent, so local values carry over without
    // conversion.
    const engine::Vector3 position = marker->localPosition();
    const engine::Quaternion rotation = marker->localRotation();
    const engine::Vector3 scale = marker->localScale();
    copy->transform().SetLocalPosition(position);
    copy->transform().SetLocalRotation(rotation);
    copy->transform().SetLocalScale(scale);
}

}  // namespace Controller
