/*
 * Drives one bot by passing orders to its racer and taking the racer's callbacks back into its own
 * virtual methods. InitBot binds those callbacks and stores the start slot, which StartBot then
 * uses to place the racer. A fall runs from GameOverTriggered through a delayed routine to Revive,
 * which puts the racer back behind the player. The flags for race started, race finished, game
 * over and landing ahead decide which of these requests are taken. Racer and player are looked up
 * at each use, and a missing one is tolerated.
 */
#include "race/BotController.h"

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Transform.h"
#include "race/GameManager.h"
#include "racers/BotCharController.h"
#include "racers/CharPositionIndicatorController.h"
#include "racers/PathFollower.h"
#include "racers/PlayerController.h"
#include "racers/PlayerCharController.h"
#include "racers/TransportLocationData.h"

void BotController::Awake() {
    EventBus::OnRaceStart->Add(this, &BotController::OnRaceStart);
    EventBus::OnGameCompleted->Add(this, &BotController::OnGameCompleted);
}

// Each removal names the same object and method as its registration in Awake, so the two lists
// must change together.
void BotController::OnDestroy() {
    EventBus::OnRaceStart->Remove(this, &BotController::OnRaceStart);
    EventBus::OnGameCompleted->Remove(this, &BotController::OnGameCompleted);
}

// A null profile is accepted: the object then keeps the bare name, without the second pair of
// brackets.
void BotController::SetBehaviorProfile(BehaviorProfilePtr profile) {
    BehaviorProfile = std::move(profile);
    std::string name = "SmartBot (BotPrefabV3)";
    if (BehaviorProfile) name += " (" + BehaviorProfile->name + ")";
    gameObject().SetName(name);
}

// The slot is stored before the racer is looked up, because StartBot reads offset and rotation
// again. The callbacks capture `this` and call virtual methods, so an overriding driver receives
// them without binding its own.
void BotController::InitBot(int index, float offset, float rotation) {
    BotIndex = index;
    SpawnOffset = offset;
    SpawnRotation = rotation;
    Controller::BotCharController* racer = characterController.get();
    if (racer) {
        racer->InitCharacter();
        racer->SetDefaultSpeed(0.0f);
        // The racer is a part of the bot's own object tree, so it never outlives this driver.
        racer->SetDisableControlCallback([this] { DisableControl(); });
        racer->SetEnableControlCallback([this] { EnableControl(); });
        racer->SetJumpedCallback([this](bool isSuicide, Controller::CharController* killer, bool bumped, bool tramp) {
            CharacterJumped(isSuicide, killer, bumped, tramp);
        });
        racer->SetKilledCallback([this](Controller::CharController* dead) { KilledSomeone(dead); });
        racer->SetImpactCallback([this] { ImpactCallback(); });
        racer->SetLandedCallback([this] { LandedCallback(); });
        racer->SetControlFeedbackCallback([this](float rot) { ControlFeedback(rot); });
        racer->SetFollowOffset(SpawnOffset);
        racer->SetGameOverTriggeredCallback([this] { GameOverTriggered(); });
        racer->SetCurrentRotation(rotation);
    }
    // Cleared even without a racer; left set from an earlier race, it would make GameOverTriggered
    // ignore falls.
    FinishedRace = false;
}

// Control and the game-over flag are reset before the racer check, so they change even when there
// is no racer to place.
void BotController::StartBot() {
    EnableControl();
    TriggeredGameOver = false;
    Controller::BotCharController* racer = characterController.get();
    if (!racer) return;
    if (engine::Transform* visual = racer->CharVisualContainer.get())
        visual->SetLocalPosition(TransportLocationData::StartVisualPosition());
    racer->SetFollowOffset(SpawnOffset);
    racer->StartCharacter();
    racer->ForceLand();
    racer->SetCurrentRotation(SpawnRotation);
}

void BotController::KilledSomeone(Controller::CharController* deadChar) {
    Controller::BotCharController* racer = characterController.get();
    if (racer) EventBus::OnCharacterKill->Raise(racer->KilledAmount(), racer, deadChar);
}

void BotController::ControlFeedback(float newRot) {
    if (auto* racer = characterController.get()) racer->ControlCharacter(newRot, 0.0f, 0.0f);
}

void BotController::GameOverTriggered() {
    // A fall counts only while the game runs, this bot has started and it has not finished. The
    // TriggeredGameOver test stops a repeated callback from starting a second revive routine
    // during the wait.
    if (!GameManager::GameStarted.get() || !StartedRace || TriggeredGameOver || FinishedRace) return;
    TriggeredGameOver = true;
    const auto& features = FeatureManager::Configuration();
    // The first generation's delay serves whether or not its feature is on.
    const float delay = features.SmartBotsV4 ? features.SmartBotsV4.Config().BotsReviveDuration
                                             : features.SmartBots.Config().BotsReviveDuration;
    ReviveWithDelay(delay);
}

void BotController::ReviveWithDelay(float reviveDelay) {
    DisableControl();
    if (auto* racer = characterController.get()) racer->FreezeCharacter();
    StartRoutine(ReviveAfter(reviveDelay));
}

// The game state is read after the wait, not before it, so a race that ends during the delay hides
// the bot instead of reviving it.
engine::Routine BotController::ReviveAfter(float reviveDelay) {
    co_await engine::WaitForSeconds(reviveDelay);
    if (GameManager::GameStarted.get())
        Revive();
    else
        gameObject().SetActive(false);
}

// The bot returns 10 to 15 units behind the player: with the player at 200 and a draw of 12 it
// lands at 188. Clearing TriggeredGameOver lets the next fall be handled again.
void BotController::Revive() {
    EnableControl();
    RepositionBehindPlayer(PlayerDistance() - engine::Random::Range(10.0f, 15.0f));
    TriggeredGameOver = false;
}

void BotController::ReviveCharacter(float distance) {
    if (auto* racer = characterController.get()) racer->ReviveCharacter(distance, false);
}

// The profile is kept even without a racer or label; only the display is skipped then.
void BotController::SetProfile(std::shared_ptr<PlayerProfile> profile) {
    Profile = std::move(profile);
    if (!characterController) return;
    if (auto* label = characterController->GetCharPositionIndicatorController())
        label->UpdateProfile(Profile.get(), characterController.get());
}

// An unchanged position returns at once, so callers may hand it in repeatedly without notifying
// the racer each time.
void BotController::SetRacePosition(int newPos) {
    if (newPos == RacePosition) return;
    RacePosition = newPos;
    if (auto* racer = characterController.get()) racer->RacePositionUpdated(newPos);
}

void BotController::SetDifficultySpeed(float s) {
    if (auto* racer = characterController.get()) racer->SetDifficultySpeed(s);
}

void BotController::SetRaceSpeed(float s) {
    if (auto* racer = characterController.get()) racer->SetRaceSpeed(s);
}

void BotController::LandAheadPlayer(float pos) {
    if (LandingAheadPlayer || !gameObject().activeInHierarchy()) return;
    Controller::BotCharController* racer = characterController.get();
    // Checked before the flag is set: without a racer no landing callback would come to clear
    // LandingAheadPlayer, and later calls would be refused.
    if (!racer) return;
    LandingAheadPlayer = true;
    // With `pos` at 0 and the player at 300, the landing point is 350; a positive `pos` is taken
    // as it is.
    racer->SetLandAheadPosition(pos > 0.0f ? pos : PlayerDistance() + 50.0f);
}

// Refused during a landing ahead, since both would place the same racer. The offset is set before
// the follower starts, and the body is then moved to the follower's position.
void BotController::RepositionBehindPlayer(float pos) {
    if (LandingAheadPlayer) return;
    Controller::BotCharController* racer = characterController.get();
    if (!racer) return;
    racer->SetFollowOffset(pos);
    racer->UnFreezeCharacter();
    PathFollower* follower = racer->GetPathFollower();
    if (follower) follower->StartFollow();
    if (engine::physics::Rigidbody* body = racer->rb.get()) {
        // A kinematic body is not pushed by forces, so the position written next is not disturbed
        // by leftover motion.
        body->SetIsKinematic(true);
        if (follower) body->transform().SetPosition(follower->transform().position());
    }
    racer->ForceLand();
    racer->SetCurrentRotation(engine::Random::Range(-70.0f, 70.0f));
}

// The old visual goes first, so the bot carries at most one. An empty template or a missing
// container therefore still removes the previous visual and leaves the cache null.
void BotController::AttachFreezeVisual(const engine::Template& visual) {
    if (engine::GameObject* old = freezeSkinCache.get()) engine::Object::Destroy(*old);
    freezeSkinCache = nullptr;
    Controller::BotCharController* racer = characterController.get();
    engine::Transform* container = racer ? racer->CharVisualContainer.get() : nullptr;
    if (!visual || !container) return;
    engine::GameObject* skin = engine::Object::Instantiate(visual, container->position() + engine::Vector3(0.0f, 0.5f, 0.0f),
                                                           engine::Quat::identity, container);
    freezeSkinCache = skin;
}

void BotController::StarFreezing(const engine::Template& freezeSkinObj) {
    if (auto* racer = characterController.get()) racer->FreezeCharacter();
    AttachFreezeVisual(freezeSkinObj);
}

// Differs from StarFreezing by also rotating the racer, with `time` handed on to it; both share
// the one visual slot.
void BotController::StartWhirlpool(const engine::Template& whirlpoolSkinObj, float time) {
    if (auto* racer = characterController.get()) {
        racer->FreezeCharacter();
        racer->RotateCharacter(time);
    }
    AttachFreezeVisual(whirlpoolSkinObj);
}

// A racer that is not alive stays frozen, so the end of a freeze effect does not release it early.
// The visual is removed in either case.
void BotController::Unfreeze() {
    Controller::BotCharController* racer = characterController.get();
    if (racer && racer->CharacterAlive) racer->UnFreezeCharacter();
    if (engine::GameObject* skin = freezeSkinCache.get()) engine::Object::Destroy(*skin);
    freezeSkinCache = nullptr;
}

// Any missing link in the chain from player to racer to follower gives 0, so callers need no check
// of their own.
float BotController::PlayerDistance() {
    const PlayerController* player = PlayerController::Instance();
    const auto* racer = player ? player->characterController.get() : nullptr;
    const PathFollower* follower = racer ? racer->GetPathFollower() : nullptr;
    return follower ? follower->FollowerDistancePassed : 0.0f;
}
