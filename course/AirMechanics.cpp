/*
 * Handles racers touching bounce pads, boost rings and breakable blades, and has the pads and
 * rings spawned and cleared for a level. Trigger callbacks filter on the character tag and pass
 * the object to Collect or Hit, which work through its CharRigidController; sound and haptics
 * follow for the player alone. The pad and ring mechanics pick a configuration in Process, hand it
 * to the shared NearTubeSpawnManager and clear that spawner in Dispose. The blade rig runs on an
 * endless tween that also switches its colliders.
 */
#include "course/AirMechanics.h"

#include "core/EventBus.h"
#include "core/audio/AudioLibrary.h"
#include "core/features/FeatureManager.h"
#include "core/haptic/HapticEvent.h"
#include "course/LevelMechanicsManager.h"
#include "course/NearTubeSpawnManager.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "race/GameManager.h"
#include "racers/CharController.h"
#include "racers/CharRigidController.h"
#include "racers/PlayerController.h"

namespace Trevant::Features::LevelMechanics {

namespace {

constexpr const char* CharacterTag = "character";
// Seconds per turn count of a blade rig.
constexpr float BladeTurnPeriod = 10.0f;
constexpr float DegreesPerTurn = 360.0f;

void PlayEffect(const engine::Ref<engine::render::ParticleSystem>& effect) {
    if (engine::render::ParticleSystem* fx = effect.get()) fx->Play();
}

// The two halves are independent: a missing AudioLibrary or GameManager drops just its own part.
void PlayerFeedback(SFXAudioType sound) {
    if (const auto* library = AudioLibrary::Instance()) library->PlaySFX(sound);
    if (const GameManager* game = GameManager::Instance()) game->ApplyHaptic(Haptic::HapticEvent::BoosterPickUp);
}

bool LongerLevelsOn() { return static_cast<bool>(FeatureManager::Configuration().LongerLevels); }

// A null config counts as logging switched off, so an unassigned one can be passed.
void DebugLog(const AirBoosterConfiguration* config, const char* text) {
    if (config && config->ShowDebugLogs()) engine::Log::Error(text);
}

}  // namespace

// ---- pads and rings ----

void BouncePad::OnTriggerEnter(engine::physics::Collider& other) {
    if (other.CompareTag(CharacterTag)) Collect(other.gameObject());
}

void BouncePad::Collect(engine::GameObject& character) {
    auto* body = character.GetComponent<Controller::CharRigidController>();
    if (!body) return;
    PlayEffect(_collectVFX);
    body->BounceTrigger(transform(), BoostDuration(), BounceForce());
    // The bounce has already been applied here, so a body without a charController still bounces,
    // just without feedback.
    const Controller::CharController* racer = body->charController.get();
    if (racer && racer->IsPlayer()) PlayerFeedback(BoosterPickUpSFX());
}

void AirBoostRingCustomCollider::OnTriggerEnter(engine::physics::Collider& other) {
    if (AirBoostRing* ring = airBoostRing.get(); ring && other.CompareTag(CharacterTag)) ring->Collect(other.gameObject());
}

void AirBoostRing::Collect(engine::GameObject& character) {
    const engine::Transform& front = frontDirection ? *frontDirection : transform();
    // Counts only when the character is on the side that front faces. With front at the origin
    // facing +z, a character at z = 2 gives 2 and is boosted; one at z = -1, or exactly on the
    // plane, is ignored.
    if (engine::Vec::Dot(character.transform().position() - front.position(), front.forward()) <= 0.0f) return;
    auto* body = character.GetComponent<Controller::CharRigidController>();
    if (!body) return;
    PlayEffect(_collectVFX);
    body->FloatingSpeedRingTrigger(transform(), nextRing.get(), BoostDuration(), BoostYForce());
    const Controller::CharController* racer = body->charController.get();
    if (racer && racer->IsPlayer()) PlayerFeedback(BoosterPickUpSFX());
}

// ---- the shortcut mechanics ----

const AirBoosterConfiguration* BouncePadLevelMechanic::ChosenConfig() const {
    // Longer levels take priority over the mix with rings. With no manager the mix cannot be
    // detected, so the plain _config is used.
    if (LongerLevelsOn()) return _longerLevelsConfig.get();
    const LevelMechanicsManager* manager = LevelMechanicsManager::Instance();
    if (manager && IsInSet(LevelMechanicType::AirBoostRing, manager->GetActiveLevelMechanics()))
        return _mixedConfig.get();
    return _config.get();
}

void BouncePadLevelMechanic::Process(TubeSceneController* tube, const Tubes& tubes) {
    (void)tube;
    (void)tubes;
    const AirBoosterConfiguration* chosen = ChosenConfig();
    // Turns the raw pointer back into the member holding it, because the spawner is given an
    // AirBoosterConfigPtr. If two members hold the same pointer, the first match serves equally
    // well.
    const AirBoosterConfigPtr& ptr =
        chosen == _longerLevelsConfig.get() ? _longerLevelsConfig : (chosen == _mixedConfig.get() ? _mixedConfig : _config);
    if (auto* spawner = NearTubeSpawnManager::Instance()) spawner->SpawnShortCutsObjects(ptr);
    DebugLog(_config.get(), "Bounce Pad Level Mechanic Processed !");
}

void BouncePadLevelMechanic::Dispose() {
    if (auto* spawner = NearTubeSpawnManager::Instance()) spawner->ClearAll();
    DebugLog(_config.get(), "Bounce Pad Level Mechanic Disposed !");
}

const AirBoosterConfiguration* AirBoostRingLevelMechanic::ChosenConfig() const {
    return LongerLevelsOn() ? _longerLevelsConfig.get() : _config.get();
}

void AirBoostRingLevelMechanic::Process(TubeSceneController* tube, const Tubes& tubes) {
    (void)tube;
    (void)tubes;
    // Repeats the choice made in ChosenConfig to get the holding pointer instead of the raw one;
    // keep the two in step.
    if (auto* spawner = NearTubeSpawnManager::Instance())
        spawner->SpawnShortCutsObjects(LongerLevelsOn() ? _longerLevelsConfig : _config);
    DebugLog(_config.get(), "Air Boost Ring Level Mechanic Processed !");
}

void AirBoostRingLevelMechanic::Dispose() {
    if (auto* spawner = NearTubeSpawnManager::Instance()) spawner->ClearAll();
    DebugLog(_config.get(), "Air Boost Ring Level Mechanic Disposed !");
}

// ---- moving obstacles ----

void MovingObstacleLevelMechanic::Process(TubeSceneController* tube, const Tubes& tubes) {
    (void)tube;
    (void)tubes;
    // Processing this mechanic spawns nothing; it writes the optional log line and leaves the
    // obstacles alone.
    if (_config && _config->ShowDebugLogs()) engine::Log::Error("Moving Obstacle Level Mechanic Processed !");
}

void MovingObstacleLevelMechanic::Dispose() {
    if (_config && _config->ShowDebugLogs()) engine::Log::Error("Moving Obstacle Level Mechanic Disposed !");
}

void MovingObstacleBlades::Initialize(float rotationSpeed) {
    engine::Transform* hub = anchor.get();
    if (!hub || bladesInfo.empty()) {
        engine::Log::Error("Invalid setup. Make sure anchor and bladesInfo are properly assigned.");
        return;
    }
    // Ends the spin of an earlier call, so that initializing twice does not leave two tweens
    // turning the same hub.
    _spin.Kill();
    // rotationSpeed is in turns per BladeTurnPeriod: 2 gives 720 degrees in 10 seconds, or 72
    // degrees a second. Linear easing and incremental loops carry each cycle on from the last
    // without a change of pace or a jump back. The update callback captures a bare this, so the
    // tween must not outlive this object.
    _spin = engine::tween::LocalRotate(*hub, engine::Vector3(rotationSpeed * DegreesPerTurn, 0.0f, 0.0f),
                                       BladeTurnPeriod, engine::tween::RotateMode::LocalAxisAdd)
                .SetEase(engine::tween::Ease::Linear)
                .SetLoops(-1, engine::tween::LoopType::Incremental)
                .OnUpdate([this] { UpdateBladesColliders(); });
}

void MovingObstacleBlades::UpdateBladesColliders() {
    const engine::Transform* hub = anchor.get();
    if (!hub) return;
    const float hubHeight = hub->position().y;
    for (const BladeInfo& info : bladesInfo) {
        engine::physics::Collider* collider = info.collider.get();
        const engine::Transform* tip = info.emptyObject.get();
        // A blade can be hit only while its tip is level with the hub or higher: with the hub at y
        // = 3, a tip at 3 is on and one at 2.9 is off. Entries lacking a collider or tip are
        // skipped.
        if (collider && tip) collider->SetEnabled(tip->position().y >= hubHeight);
    }
}

void MovingObstacleSingleBlade::Start() {
    // A collider assigned beforehand is kept; the lookup only fills an empty reference.
    if (!boxCollider) boxCollider = gameObject().GetComponent<engine::physics::Collider>();
}

void MovingObstacleSingleBlade::OnTriggerEnter(engine::physics::Collider& other) {
    if (other.CompareTag(CharacterTag)) Hit(other.gameObject());
}

void MovingObstacleSingleBlade::Hit(engine::GameObject& character) {
    auto* body = character.GetComponent<Controller::CharRigidController>();
    Controller::CharController* racer = body ? body->charController.get() : nullptr;
    // Leaves before any state changes, so an object without a racer does not break the blade.
    if (!racer) return;
    _broken = true;
    // Switched off so that the broken blade does not go on triggering for later racers.
    if (engine::physics::Collider* c = boxCollider.get()) c->SetEnabled(false);
    if (engine::GameObject* fx = breakVFX.get()) fx->SetActive(true);
    if (engine::GameObject* intact = blade.get()) intact->SetActive(false);
    if (engine::GameObject* broken = brokenblade.get()) broken->SetActive(true);
    // Other racers just take the hit; the wall-hit event, sound and haptics below are for the
    // player.
    if (!racer->IsPlayer()) {
        racer->ObstacleTriggered(&gameObject());
        return;
    }
    EventBus::OnWallHit->Raise();
    const PlayerController* player = PlayerController::Instance();
    // A ghost or wave-riding player still breaks the blade, raises the event and gets feedback,
    // but is spared ObstacleTriggered. Without a PlayerController instance the hit counts as
    // normal.
    const bool passesThrough = player && (player->isGhost || player->isOnWave);
    if (!passesThrough) racer->ObstacleTriggered(&gameObject());
    PlayerFeedback(HitSFX);
}

}  // namespace Trevant::Features::LevelMechanics
