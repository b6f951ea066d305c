/*
 * Runs the visible side of a start-boost charge on the player's model. SetUp finds the model,
 * notes where it rests and hangs the particle objects under it; StartShake then drives the charge
 * through a tween sequence whose callbacks report progress and completion to the caller. Remove
 * drops the particles but keeps the model and its resting place, so ModelAway and RestoreModel
 * still work afterwards. Objects are held by handles that are checked before use, so a missing
 * player or effect turns most calls into no-ops.
 */
#include "race/StartBoostEffects.h"

#include <utility>

#include "platform/render/ParticleSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "race/StartBoostConfiguration.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "racers/camera/DistanceFromCamera.h"

namespace {

constexpr int ShakeVibrato = 10;
constexpr float ShakeRandomness = 90.0f;

engine::render::ParticleSystem* SystemOf(engine::Transform* object) {
    return object ? object->gameObject().GetComponent<engine::render::ParticleSystem>() : nullptr;
}

}  // namespace

// The model is the object carrying the racer's DistanceFromCamera. If the player, racer or that
// component is missing, the model handle is cleared and no effects are created.
void StartBoostEffects::SetUp(const StartBoostConfiguration& config) {
    const PlayerController* player = PlayerController::Instance();
    const auto* racer = player ? player->characterController.get() : nullptr;
    const DistanceFromCamera* reading = racer ? racer->distanceFromCamera.get() : nullptr;
    model = reading ? &reading->transform() : nullptr;
    engine::Transform* parent = model.get();
    if (!parent) return;
    // Must be read while the model is at rest: taken during a shake, it would make RestoreModel
    // put the model back at a displaced spot.
    restingPosition = parent->localPosition();
    if (const auto& t = config.StartBoostBurnOutFX()) {
        burnOutObject = engine::Object::Instantiate(t, parent);
        if (engine::GameObject* object = burnOutObject.get()) {
            object->transform().SetLocalPosition(config.StartBoostBuildUpPosition());
            burnOut = object->GetComponent<engine::render::ParticleSystem>();
        }
    }
    if (const auto& t = config.StartBoostBuildUpFX()) {
        buildUpObject = engine::Object::Instantiate(t, parent);
        if (engine::GameObject* object = buildUpObject.get()) {
            engine::Transform& root = object->transform();
            root.SetLocalPosition(config.StartBoostBuildUpPosition());
            buildUpMiddle = object->GetComponent<engine::render::ParticleSystem>();
            // The child counts are checked because a template may come without side systems; those
            // handles then stay as they were.
            if (root.childCount() > 0) buildUpRight = SystemOf(root.GetChild(0));
            if (root.childCount() > 1) buildUpLeft = SystemOf(root.GetChild(1));
        }
    }
}

// The delay lets a burn-out that is still playing be seen. The handles are cleared at once, so a
// later PlayBurnOut or SetSize does nothing.
void StartBoostEffects::Remove() {
    if (burnOutObject) engine::Object::Destroy(burnOutObject, BurnOutRemoveDelay);
    if (buildUpObject) engine::Object::Destroy(buildUpObject);
    burnOutObject = nullptr;
    buildUpObject = nullptr;
    burnOut = buildUpMiddle = buildUpRight = buildUpLeft = nullptr;
}

void StartBoostEffects::StartShake(float length, float maxShakeForce, std::function<void()> onUpdate,
                                   std::function<void()> onComplete) {
    for (auto* system : {buildUpMiddle.get(), buildUpRight.get(), buildUpLeft.get()})
        if (system) system->Play();
    currentShakeForce = 0.0f;
    // A charge started during another replaces it; otherwise two sequences would run their
    // callbacks side by side.
    KillShake();
    engine::Transform* shaken = model.get();
    // The update callback holds this handle rather than the raw pointer, so it can notice that the
    // model is gone.
    const engine::Ref<engine::Transform> target = shaken;
    shakingSequence = engine::tween::Sequence::Create();
    // Without a model to shake the charge still runs its length.
    if (shaken)
        shakingSequence.Append(
            engine::tween::ShakePosition(*shaken, length, 0.0f, ShakeVibrato, ShakeRandomness, false, true));
    else
        shakingSequence.AppendInterval(length);
    // One further shake at full strength runs at a time (a new one each update would pile up).
    shakingSequence.OnUpdate([this, target, length, maxShakeForce, update = std::move(onUpdate)] {
        // The caller's update comes before the early return, so it also runs without a model or
        // while the further shake is active.
        if (update) update();
        // The sequence's own shake has zero strength and mainly keeps time; the visible movement
        // comes from the shake started here. With a length of 2 it begins on the first update and
        // blocks new ones for its 2 seconds.
        if (!target || _furtherShake.IsActive()) return;
        _furtherShake = engine::tween::ShakePosition(*target.get(), length, engine::Vector3(maxShakeForce),
                                                     ShakeVibrato, ShakeRandomness, false, true);
    });
    if (onComplete) shakingSequence.OnComplete(std::move(onComplete));
}

// The further shake is a tween of its own, not part of the sequence, so killing the sequence alone
// would leave the model shaking.
void StartBoostEffects::KillShake() {
    shakingSequence.Kill();
    _furtherShake.Kill();
}

void StartBoostEffects::StopBuildUp() {
    for (auto* system : {buildUpMiddle.get(), buildUpRight.get(), buildUpLeft.get()})
        if (system) system->Stop();
}

void StartBoostEffects::SetSize(float emissionRate, float maxSideSize) {
    if (auto* middle = buildUpMiddle.get()) middle->emission().rateOverTime = emissionRate;
    for (auto* side : {buildUpRight.get(), buildUpLeft.get()})
        if (side) side->main().startSize = engine::render::MinMaxCurve(0.0f, maxSideSize);
}

void StartBoostEffects::PlayBurnOut() {
    if (auto* system = burnOut.get()) system->Play();
}

// Compares squared lengths, which saves a square root. An offset of 0.001 on one axis gives 1e-6,
// above the 1e-10 limit, so the model counts as away. Without a model the answer is false.
bool StartBoostEffects::ModelAway() const {
    const engine::Transform* m = model.get();
    if (!m) return false;
    const engine::Vector3 d = m->localPosition() - restingPosition;
    return glm::dot(d, d) >= RestingSquaredDistance;
}

// Sets the position once; a shake still running could move the model off again, so stop it with
// KillShake first.
void StartBoostEffects::RestoreModel() {
    if (engine::Transform* m = model.get()) m->SetLocalPosition(restingPosition);
}
