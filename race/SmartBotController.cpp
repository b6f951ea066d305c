/*
 * Drives one bot by turning decisions into rotation steps on its racer. InitBot chooses one of two
 * decision makers and rolls the bot's speed and accuracy. The move methods meet in UpdatePosition,
 * which limits the rotation and passes it to the racer. Routines handle the delayed start, the
 * time in the air and the jump alongside the player; _isJumpingWithPlayer is shared between them
 * and blocks control changes while that jump lasts. The air timer, the landing report and the
 * smart revival apply only when the SmartBotsV4 feature is on.
 */
#include "race/SmartBotController.h"

#include <algorithm>

#include "core/features/FeatureManager.h"
#include "course/TubeType.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "race/BotAIController.h"
#include "race/GameManager.h"
#include "race/SmartBotRubberBanding.h"
#include "race/SmartBotSensors.h"
#include "racers/BotCharController.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"

namespace {
bool IsOnTube(const Controller::CharController& racer) {
    return racer.CharacterStatus() == Controller::CharacterStatus::OnTube;
}

Controller::CharController* PlayerRacer() {
    PlayerController* player = PlayerController::Instance();
    return player ? player->characterController.get() : nullptr;
}
}  // namespace

float SmartBotController::CurrentRotation() const {
    const auto* racer = characterController.get();
    return racer ? racer->GetCurrentRotation() : 0.0f;
}

// The time step that fits the active decision maker: longer than a frame when it ticks at a slower
// rate, and the frame time when there is none.
float SmartBotController::CurrentUpdateInterval() const {
    const BotAIController* ai = _aiController.get();
    return ai ? ai->CurrentUpdateInterval() : engine::Time::deltaTime();
}

bool SmartBotController::CanJump() const {
    const auto* racer = characterController.get();
    return racer && racer->CanJump();
}

// Needs both decision makers and the sensors already attached. The unused decision maker is turned
// off before the chosen one is initialized, so the two never steer the same racer.
void SmartBotController::InitBot(int index, float offset, float rotation) {
    BotController::InitBot(index, offset, rotation);
    const auto& features = FeatureManager::Configuration();
    _isEnabledSmartBots4 = static_cast<bool>(features.SmartBotsV4);
    // Kept so that SetToOriginalProfile can undo a later change of profile.
    originalProfile = BehaviorProfile;
    // The record's value counts whether or not its feature is on.
    const bool optimized = features.PerformanceConfig.Config().IsOptimizedAIEnabled;
    _aiController = optimized ? _simpleAIController : _defaultAIController;
    if (BotAIController* other = (optimized ? _defaultAIController : _simpleAIController).get()) other->TurnOff();
    if (BotAIController* ai = _aiController.get()) ai->Init(*this);
    const auto* racer = characterController.get();
    // Sensors start switched on for a racer on the tube, or when there is no racer to ask.
    if (SmartBotSensors* sensors = _sensors.get()) sensors->SetSensorsState(!racer || IsOnTube(*racer));
    if (BehaviorProfile) {
        Speed = BehaviorProfile->MoveSpeed.RandomValue();
        // Rolled once here, not per decision: with an accuracy of 0.5 a roll of 0.3 makes the bot
        // accurate and 0.7 doesn't. An accurate bot skips steps towards a side it is already on.
        IsAccurate = engine::Random::Range(0.0f, 1.0f) <= BehaviorProfile->Accuracy;
    }
}

void SmartBotController::EnableControl() {
    // During a jump with the player neither this nor DisableControl has an effect, so calls from
    // elsewhere can't hand the bot back halfway through.
    if (_isJumpingWithPlayer) return;
    BotController::EnableControl();
    if (BotAIController* ai = _aiController.get()) ai->EnableBehavior();
    if (SmartBotSensors* sensors = _sensors.get()) sensors->Activate(true);
}

void SmartBotController::DisableControl() {
    if (_isJumpingWithPlayer) return;
    BotController::DisableControl();
    if (BotAIController* ai = _aiController.get()) ai->DisableBehavior();
    if (SmartBotSensors* sensors = _sensors.get()) sensors->Activate(false);
}

// Draws a new delay of 1 to 3 seconds per call, so bots activated together begin at different
// moments. A second call drops the pending start and waits afresh.
void SmartBotController::ActivateBotBehavior() {
    StopRoutine(_activationSequence);
    _activationSequence = StartRoutine(ActivateAfterDelay(engine::Random::Range(1.0f, 3.0f)));
}

engine::Routine SmartBotController::ActivateAfterDelay(float delay) {
    co_await engine::WaitForSeconds(delay);
    if (BotAIController* ai = _aiController.get()) ai->EnableBehavior();
    if (SmartBotSensors* sensors = _sensors.get()) sensors->Activate(true);
}

void SmartBotController::OnDestroy() {
    BotController::OnDestroy();
    StopRoutine(_activationSequence);
}

void SmartBotController::MoveLeft(float deltaTime, bool force, bool keepInsideOfTube, float speedMultiplier) {
    Controller::BotCharController* racer = characterController.get();
    MoveLeft(racer, racer ? racer->GetCurrentRotation() : 0.0f, deltaTime, force, keepInsideOfTube, speedMultiplier);
}

void SmartBotController::MoveRight(float deltaTime, bool force, bool keepInsideOfTube, float speedMultiplier) {
    Controller::BotCharController* racer = characterController.get();
    MoveRight(racer, racer ? racer->GetCurrentRotation() : 0.0f, deltaTime, force, keepInsideOfTube, speedMultiplier);
}

// Steps from a rotation the caller supplies instead of reading it from the racer.
void SmartBotController::MoveLeftFrom(float rotation, float deltaTime, bool force, bool keepInsideOfTube,
                                      float speedMultiplier) {
    MoveLeft(characterController.get(), rotation, deltaTime, force, keepInsideOfTube, speedMultiplier);
}

void SmartBotController::MoveRightFrom(float rotation, float deltaTime, bool force, bool keepInsideOfTube,
                                       float speedMultiplier) {
    MoveRight(characterController.get(), rotation, deltaTime, force, keepInsideOfTube, speedMultiplier);
}

// Left is the negative direction: speed 40, multiplier 1 and 0.02 seconds give a step of -0.8, so
// rotation 10 becomes 9.2. Passing force skips the accuracy check, and the bot moves even if it is
// already on the left.
void SmartBotController::MoveLeft(Controller::BotCharController* racer, float rotation, float deltaTime, bool force,
                                  bool keepInsideOfTube, float speedMultiplier) {
    if (!force && IsAccurate && OnLeftSide(rotation)) return;
    UpdatePosition(racer, rotation, -Speed * speedMultiplier * deltaTime, keepInsideOfTube);
}

void SmartBotController::MoveRight(Controller::BotCharController* racer, float rotation, float deltaTime, bool force,
                                   bool keepInsideOfTube, float speedMultiplier) {
    if (!force && IsAccurate && OnRightSide(rotation)) return;
    UpdatePosition(racer, rotation, Speed * speedMultiplier * deltaTime, keepInsideOfTube);
}

void SmartBotController::MoveCenter(float deltaTime, bool force, bool keepInsideOfTube, float speedMultiplier) {
    Controller::BotCharController* racer = characterController.get();
    const float rotation = racer ? racer->GetCurrentRotation() : 0.0f;
    if (!force && IsAccurate && Centered(rotation)) return;
    const float step = Speed * speedMultiplier * deltaTime;
    // The sign of the rotation picks the direction back to 0: a positive rotation is lowered, any
    // other is raised.
    UpdatePosition(racer, rotation, rotation > 0.0f ? -step : step, keepInsideOfTube);
}

// The limit applies only with SmartBotsV4 on and keepInsideOfTube set. From rotation 119 with a
// step of 3, a bot on a closed tube stops at 120, while on another tube or off the tube the result
// is 80.
void SmartBotController::UpdatePosition(Controller::BotCharController* racer, float rotation, float delta,
                                        bool keepInsideOfTube) {
    if (!racer) return;
    float r = rotation + delta;
    if (_isEnabledSmartBots4 && keepInsideOfTube) {
        // A closed tube lets the bot ride higher up its walls.
        const float limit = !IsOnTube(*racer) ? 80.0f : racer->IsCharacterOnTube(TubeType::Closed) ? 120.0f : 80.0f;
        r = std::clamp(r, -limit, limit);
    }
    racer->ControlCharacter(r, delta, 0.0f);
}

// Starts the air timer anew and reports the bot as airborne. TimeInAir isn't reset here, so a
// second jump before landing goes on counting from the first.
void SmartBotController::CharacterJumped(bool isSuicide, Controller::CharController* killerChar, bool playerBumpedBot,
                                         bool isTrampJump) {
    BotController::CharacterJumped(isSuicide, killerChar, playerBumpedBot, isTrampJump);
    if (!_isEnabledSmartBots4) return;
    StopRoutine(_timeInAirRoutineC);
    _timeInAirRoutineC = StartRoutine(TimeInAirRoutine());
    if (SmartBotRubberBanding* banding = SmartBotRubberBanding::Instance()) banding->UpdateBotsInAir(this, true);
}

// Adds up frame time until the profile's limit, then revives the bot at once. The count pauses
// while the bot jumps with the player, and the loop ends if the bot has no profile.
engine::Routine SmartBotController::TimeInAirRoutine() {
    while (BehaviorProfile) {
        if (!_isJumpingWithPlayer) {
            TimeInAir += engine::Time::deltaTime();
            if (TimeInAir >= BehaviorProfile->AirTimeDurationBeforeRespawn) {
                ReviveWithDelay(0.0f);
                TimeInAir = 0.0f;
                co_return;
            }
        }
        co_await engine::NextFrame{};
    }
}

// Counterpart of CharacterJumped: stops the timer, clears the count for the next flight and
// reports the bot as landed. The shared-jump flag is cleared whether or not SmartBotsV4 is on.
void SmartBotController::LandedCallback() {
    BotController::LandedCallback();
    _isJumpingWithPlayer = false;
    if (!_isEnabledSmartBots4) return;
    StopRoutine(_timeInAirRoutineC);
    TimeInAir = 0.0f;
    if (SmartBotRubberBanding* banding = SmartBotRubberBanding::Instance()) banding->UpdateBotsInAir(this, false);
}

void SmartBotController::JumpWithPlayer(bool isSuicide) {
    StopRoutine(_jumpWithPlayerRoutineC);
    _jumpWithPlayerRoutineC = StartRoutine(JumpWithPlayerRoutine(isSuicide));
}

// Steers the bot off the tube, gives it the player's velocity, then waits. Without isSuicide it
// waits for the player to be on a tube again; with it, the bot flies for 3.5 to 5 seconds and then
// makes one large sideways step. Both paths end by enabling the decision maker again.
engine::Routine SmartBotController::JumpWithPlayerRoutine(bool isSuicide) {
    // Has to come before the flag is set, because DisableControl returns early once it is true.
    DisableControl();
    _isJumpingWithPlayer = true;
    // Held as Refs and tested again after each wait, since either racer may be gone by the time
    // the routine resumes.
    const engine::Ref<Controller::CharController> player = PlayerRacer();
    const engine::Ref<Controller::BotCharController> bot = characterController;
    // Drive sideways, away from the player, until the racer leaves the tube.
    while (bot && IsOnTube(*bot)) {
        engine::physics::Rigidbody* body = bot->rb.get();
        engine::physics::Rigidbody* playerBody = player ? player->rb.get() : nullptr;
        float side = 0.0f;
        if (body && playerBody) {
            const engine::Vector3 b = body->transform().position();
            const engine::Vector3 p = playerBody->transform().position();
            const engine::Vector3 f = body->transform().forward();
            // Signed sideways offset between the two bodies relative to the bot's forward
            // direction; height plays no part. With forward (0, 0, 1), the bot at x 2 and the
            // player at x -1, it is 3 and the bot moves left. If a body is missing it stays 0 and
            // the bot moves right.
            side = (b.x - p.x) * f.z - (b.z - p.z) * f.x;
        }
        if (side < 0.1f)
            MoveRight(engine::Time::deltaTime(), true, false, 3.5f);
        else
            MoveLeft(engine::Time::deltaTime(), true, false, 3.5f);
        co_await engine::WaitForFixedUpdate{};
    }
    if (bot && player)
        if (engine::physics::Rigidbody* body = bot->rb.get())
            if (const engine::physics::Rigidbody* playerBody = player->rb.get()) body->SetVelocity(playerBody->velocity());
    if (!isSuicide) {
        while (player && !IsOnTube(*player)) co_await engine::WaitForFixedUpdate{};
    } else {
        co_await engine::WaitForSeconds(engine::Random::Range(3.5f, 5.0f));
        // One step at 15 to 17 times the normal speed, to a random side and without the rotation
        // limit.
        const float multiplier = engine::Random::Range(15.0f, 17.0f);
        if (engine::Random::Range(0.0f, 1.0f) < 0.5f)
            MoveLeft(engine::Time::deltaTime(), true, false, multiplier);
        else
            MoveRight(engine::Time::deltaTime(), true, false, multiplier);
        co_await engine::WaitForSeconds(0.5f);
    }
    _isJumpingWithPlayer = false;
    if (BotAIController* ai = _aiController.get()) ai->EnableBehavior();
}

// With SmartBotsV4 on, places the bot relative to the player, either ahead or 15 to 25 units
// behind: a player at 200 and a draw of 20 put it at 180. Without a profile the bot only regains
// control and isn't moved.
void SmartBotController::Revive() {
    if (!_isEnabledSmartBots4) {
        BotController::Revive();
        return;
    }
    EnableControl();
    if (!BehaviorProfile) return;
    const Controller::CharController* player = PlayerRacer();
    const GameManager* game = GameManager::Instance();
    // The added 25 shifts the limits below. A player at progress 30 gives 55: under 80, so the
    // hard version lands ahead with a chance of 0.85, but over 50, so the normal version always
    // goes behind. A missing player or game counts as progress 0.
    const float q = (player && game ? game->GetPlayerProgressPercent(*player) : 0.0f) + 25.0f;
    const float d = PlayerDistance();
    const float r = engine::Random::Range(15.0f, 25.0f);
    const bool hard = FeatureManager::Configuration().SmartBotsV4.Config().IsHardVersion;
    const bool landAhead = hard ? q < 80.0f && engine::Random::Range(0.0f, 1.0f) <= 0.85f
                                : q < 50.0f && engine::Random::Range(0.0f, 1.0f) <= BehaviorProfile->LandAheadOfPlayerChance;
    // The landing spot is read as a distance ahead of the player, not as a spot near the course start.
    if (landAhead)
        LandAheadPlayer(d + kLandAheadOfPlayer);
    else
        RepositionBehindPlayer(d - r);
    TriggeredGameOver = false;
}

void SmartBotController::SetToOriginalProfile() {
    // Compares first, so SetBehaviorProfile runs only if the profile has really changed since
    // InitBot.
    if (BehaviorProfile != originalProfile) SetBehaviorProfile(originalProfile);
}
