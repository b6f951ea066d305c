/*
 * Supplies the conditions and actions of the smart bots' decision tree and builds that tree from
 * its JSON description. Conditions answer from the bot's sensors and racer status, some of them
 * with a random roll that is held for a reaction time. Actions steer the bot by one decision step
 * and report Success even when there was nothing to do, except `JumpWithPlayer`, which runs on
 * until the bot has jumped. Loading registers the task names first, since the description refers
 * to tasks by name.
 */
#include "race/BotBehaviorTasks.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/features/FeatureManager.h"
#include "course/ObstacleController.h"
#include "core/utils/DataFile.h"
#include "platform/behaviour/BehaviorTree.h"
#include "platform/behaviour/TaskFactory.h"
#include "platform/json/Json.h"
#include "platform/runtime/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "race/BehaviorUtils.h"
#include "race/SmartBotController.h"
#include "race/SmartBotRubberBanding.h"
#include "race/SmartBotSensorUtils.h"
#include "race/SmartBotSensors.h"
#include "racers/BotCharController.h"
#include "racers/PathFollower.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"

namespace Trevant::Features::ImprovedBots::Behavior {

namespace {
using Controller::CharacterStatus;

// A missing racer has no status, so it matches none.
bool StatusIs(const Controller::CharController* racer, CharacterStatus status) {
    return racer && racer->CharacterStatus() == status;
}

float Step(const SmartBotController& bot) { return bot.CurrentUpdateInterval(); }

// Course distance covered so far; a racer without a follower counts as being at 0.
float Distance(const Controller::CharController* racer) {
    const PathFollower* follower = racer ? racer->GetPathFollower() : nullptr;
    return follower ? follower->FollowerDistancePassed : 0.0f;
}

// Steers towards or away from the opponent the closest player sensor sees, when in reach.
TaskStatus SteerAtOpponent(SmartBotController* bot, float reach, bool force, bool towards) {
    const SmartBotSensors* sensors = bot ? bot->Sensors() : nullptr;
    const Controller::CharController* target = sensors ? SmartBotSensorUtils::GetTriggeredPlayer(*sensors) : nullptr;
    // No opponent to steer at is not a failure: the attack, kill and avoid actions then simply
    // leave the bot's course alone.
    if (!target) return TaskStatus::Success;
    // Both rotations read once: nothing moves either racer before the last test below.
    const float targetRotation = target->GetCurrentRotation();
    const float rotation = bot->CurrentRotation();
    // Positive when the opponent sits at the larger rotation, which is to the bot's right.
    const float d = targetRotation - rotation;
    // `force` matters only when steering towards; the avoiding branch forces its moves in any
    // case.
    if (towards) {
        // Within 0.1 the bot counts as lined up, which keeps it from swinging left and right
        // around the target. With the opponent at 30 and the bot at 10, `d` is 20: a reach of 25
        // steers right, a reach of 15 does nothing.
        if (std::abs(d) > 0.1f && std::abs(d) < reach) {
            if (d > 0.0f)
                bot->MoveRightFrom(rotation, Step(*bot), force, true, 1.0f);
            else
                bot->MoveLeftFrom(rotation, Step(*bot), force, true, 1.0f);
        }
    } else if (d < reach) {
        // A signed test: every opponent to the left is avoided, only near ones to the right.
        if (targetRotation > rotation)
            bot->MoveLeftFrom(rotation, Step(*bot), true, true, 1.0f);
        else
            bot->MoveRightFrom(rotation, Step(*bot), true, true, 1.0f);
    }
    return TaskStatus::Success;
}

// Turns the bot towards a point ahead of it on the horizontal plane.
void LineUpWith(SmartBotController& bot, const SmartBotSensor* opportunity, bool jump) {
    if (!opportunity || !opportunity->IsTriggered()) return;
    Controller::BotCharController* racer = bot.characterController.get();
    if (!racer) return;
    const engine::Vector3 b = racer->GetCurrentPosition();
    engine::Vector3 toPoint = opportunity->IntersectionPoint() - b;
    // Height is dropped so that a point above or below the bot changes neither the distance nor
    // the angle tested below.
    toPoint.y = 0.0f;
    const float length = engine::Vec::Magnitude(toPoint);
    // Within one unit the direction to the point swings too quickly to steer by.
    if (length <= 1.0f) return;
    const engine::Vector3 d = length > 0.00001f ? toPoint / length : engine::Vector3(0.0f);
    const float c = glm::dot(d, racer->GetForwardVector());
    // `c` is the cosine of the angle to the point, taking the forward vector as unit length. Zero
    // or less means beside or behind; 0.99 or more is within about 8 degrees, lined up already.
    // With a level forward vector, a point 10 ahead and 5 aside gives 0.89 and is steered at,
    // while 10 ahead and 1 aside gives 0.995 and is not.
    if (!(c > 0.0f && c < 0.99f)) return;
    // With release-to-fly on, the jump is made at once instead of steering towards the ramp point;
    // landing steers under either setting.
    if (jump && FeatureManager::Configuration().NewGamplayConfig.Config().IsReleaseToFlyEnabled) {
        racer->JumpFromMeter();
        return;
    }
    const engine::physics::Rigidbody* body = racer->rb.get();
    // In the body's own frame the sign of x tells left from right whichever way the course turns.
    // Without a body the world x stands in. An exact 0 steers neither way.
    const float side = body ? body->transform().InverseTransformDirection(d).x : d.x;
    // A jump is lined up at five times the speed multiplier of a landing, and with the third flag
    // off instead of on.
    if (side < 0.0f)
        bot.MoveLeft(Step(bot), true, !jump, jump ? 5.0f : 1.0f);
    else if (side > 0.0f)
        bot.MoveRight(Step(bot), true, !jump, jump ? 5.0f : 1.0f);
}
}  // namespace

// Clearing the time makes the next question roll afresh instead of repeating an answer from before
// the reset.
void ReactionBasedConditional::OnReset() {
    Conditional::OnReset();
    _result = TaskStatus::Failure;
    _nextReactionTime = 0.0f;
}

// One roll is held for a random reaction time, so the chance applies per reaction and not per
// tick. Rolled on each tick, a chance of 0.1 would succeed at least once in 30 ticks about 96% of
// the time.
TaskStatus ReactionBasedConditional::GetReactionResult(const SmartBotBehaviorProfile& behaviorProfile,
                                                       float conditionChance) {
    const float now = engine::Time::time();
    if (now < _nextReactionTime) return _result;
    // A chance of 0.3 passes on a roll of 0.2 and fails on 0.7; a chance of 1 passes on every
    // roll.
    _result = engine::Random::Range(0.0f, 1.0f) <= conditionChance ? TaskStatus::Success : TaskStatus::Failure;
    // Asked at time 10.0 with a reaction time of 0.5, the same answer comes back until 10.5.
    _nextReactionTime = now + behaviorProfile.ReactionTime.RandomValue();
    return _result;
}

// Takes a pointer to the profile field, so each condition names its own chance and the value is
// read from the bot's current profile.
TaskStatus ReactionBasedConditional::RollOn(float SmartBotBehaviorProfile::*chance) {
    const SmartBotController* bot = Bot();
    // By pointer: `bot ? shared : nullptr` would copy the shared pointer, a count up and down a roll.
    const SmartBotBehaviorProfile* profile = bot ? bot->GetBehaviorProfile().get() : nullptr;
    if (!profile) return TaskStatus::Failure;
    // Most ticks hold the last answer: the roll's own first test, without the call.
    if (engine::Time::time() < _nextReactionTime) return _result;
    return GetReactionResult(*profile, profile->*chance);
}

TaskStatus IsGrounded::OnUpdate() {
    const SmartBotController* bot = Bot();
    return bot && StatusIs(bot->characterController.get(), CharacterStatus::OnTube) ? TaskStatus::Success
                                                                                     : TaskStatus::Failure;
}

TaskStatus IsOpponentWithinSight::OnUpdate() {
    const SmartBotController* bot = Bot();
    const SmartBotSensors* sensors = bot ? bot->Sensors() : nullptr;
    return sensors && SmartBotSensorUtils::IsPlayerWithinSight(*sensors) ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus IsObstacleWithinSight::OnUpdate() {
    const SmartBotController* bot = Bot();
    const SmartBotSensors* sensors = bot ? bot->Sensors() : nullptr;
    return sensors && SmartBotSensorUtils::IsObstacleWithinSight(*sensors) ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus IsAbleToJump::OnUpdate() {
    const SmartBotController* bot = Bot();
    const SmartBotSensors* sensors = bot ? bot->Sensors() : nullptr;
    // These tests come before the roll, so a tick with no jump to make neither draws a number nor
    // starts a reaction time.
    if (!sensors || !SmartBotSensorUtils::IsJumpOpportunityWithinSight(*sensors) || !bot->CanJump())
        return TaskStatus::Failure;
    if (FeatureManager::Configuration().SmartBotsV4) {
        const SmartBotRubberBanding* banding = SmartBotRubberBanding::Instance();
        // Under this setting the shared rubber banding can veto the jump, and its absence counts
        // as a veto.
        if (!banding || !banding->CanAnotherBotJump()) return TaskStatus::Failure;
    }
    return RollOn(&SmartBotBehaviorProfile::JumpChance);
}

TaskStatus IsAbleToLand::OnUpdate() {
    const SmartBotController* bot = Bot();
    const SmartBotSensors* sensors = bot ? bot->Sensors() : nullptr;
    if (!sensors || !SmartBotSensorUtils::IsLandOpportunityWithinSight(*sensors)) return TaskStatus::Failure;
    // The held answer belongs to the task, not to one landing point: a second point seen before
    // the reaction time ends gets the same answer as the first.
    return RollOn(&SmartBotBehaviorProfile::LandChance);
}

TaskStatus IsAbleToJumpWithPlayer::OnUpdate() {
    const SmartBotController* bot = TreeBot();
    const PlayerController* player = PlayerController::Instance();
    const Controller::CharController* playerRacer = player ? player->characterController.get() : nullptr;
    if (!bot || !playerRacer) return TaskStatus::Failure;
    const Controller::CharController* racer = bot->characterController.get();
    // Ahead or behind makes no difference. With the player at 500, a bot at 420 is 80 away and
    // counts; a bot at 380 is 120 away and does not.
    const bool together = std::abs(Distance(playerRacer) - Distance(racer)) < 100.0f;
    // The player must already be in a controlled jump while the bot is still on the tube, so this
    // turns false once the bot has left it.
    return together && StatusIs(playerRacer, CharacterStatus::ControlJumped) && StatusIs(racer, CharacterStatus::OnTube)
               ? TaskStatus::Success
               : TaskStatus::Failure;
}

// Differs from `KillOpponent` only in the force flag; both steer towards the opponent within their
// own `ActivationDistance`.
TaskStatus AttackOpponent::OnUpdate() { return SteerAtOpponent(Bot(), ActivationDistance, false, true); }

TaskStatus KillOpponent::OnUpdate() { return SteerAtOpponent(Bot(), ActivationDistance, true, true); }

TaskStatus AvoidOpponent::OnUpdate() { return SteerAtOpponent(Bot(), ActivationDistance, true, false); }

TaskStatus AvoidObstacle::OnUpdate() {
    SmartBotController* bot = Bot();
    const SmartBotSensors* sensors = bot ? bot->Sensors() : nullptr;
    const ObstacleController* obstacle = sensors ? SmartBotSensorUtils::GetTriggeredObstacle(*sensors) : nullptr;
    if (!obstacle) return TaskStatus::Success;
    const float step = Step(*bot);
    // An obstacle on one side sends the bot to the other, at a multiplier of 5.
    switch (obstacle->obstaclePos) {
        case ObstacleController::ObstaclePos::Left: bot->MoveRight(step, true, true, 5.0f); break;
        case ObstacleController::ObstaclePos::Right: bot->MoveLeft(step, true, true, 5.0f); break;
        case ObstacleController::ObstaclePos::Center:
            // A centre obstacle is passed on the side the bot is already on, so it need not cross
            // in front of it; a rotation of exactly 0 goes right.
            if (bot->CurrentRotation() < 0.0f)
                bot->MoveLeft(step, true, true, 5.0f);
            else
                bot->MoveRight(step, true, true, 5.0f);
            break;
        // With both sides taken the gap is in the middle, approached at the plain multiplier of 1.
        case ObstacleController::ObstaclePos::Left_Right: bot->MoveCenter(step, true, true, 1.0f); break;
    }
    return TaskStatus::Success;
}

TaskStatus Jump::OnUpdate() {
    SmartBotController* bot = Bot();
    if (const SmartBotSensors* sensors = bot ? bot->Sensors() : nullptr)
        LineUpWith(*bot, SmartBotSensorUtils::GetTriggeredJumpOpportunity(*sensors), true);
    // Success says only that the tick is done, not that the bot jumped or even turned.
    return TaskStatus::Success;
}

TaskStatus Land::OnUpdate() {
    SmartBotController* bot = Bot();
    if (const SmartBotSensors* sensors = bot ? bot->Sensors() : nullptr)
        LineUpWith(*bot, SmartBotSensorUtils::GetTriggeredLandOpportunity(*sensors), false);
    return TaskStatus::Success;
}

TaskStatus Move::OnUpdate() {
    SmartBotController* bot = Bot();
    if (!bot) return TaskStatus::Success;
    const float now = engine::Time::time();
    // Direction and speed are drawn together and held for 0.1 to 1.5 seconds; a draw on each tick
    // would make the bot jitter.
    if (now >= _nextReactionTime) {
        const float r = engine::Random::Range(0.0f, 1.0f);
        // -1 is left, 0 the centre and 1 right. A centred bot picks a side; one off centre picks
        // the centre or the far side, not its own. With `r` at 0.3 a bot on the left heads for the
        // centre, with 0.7 for the right.
        if (bot->IsCentered())
            _result = r < 0.5f ? -1 : 1;
        else if (bot->CurrentRotation() < 0.0f)
            _result = r < 0.5f ? 0 : 1;
        else
            _result = r >= 0.5f ? -1 : 0;
        _speedMultiplier = engine::Random::Range(0.25f, 1.0f);
        _nextReactionTime = now + engine::Random::Range(0.1f, 1.5f);
    }
    const float step = Step(*bot);
    if (_result < 0)
        bot->MoveLeft(step, false, true, _speedMultiplier);
    else if (_result > 0)
        bot->MoveRight(step, false, true, _speedMultiplier);
    else
        bot->MoveCenter(step, false, true, _speedMultiplier);
    return TaskStatus::Success;
}

TaskStatus MoveInAir::OnUpdate() {
    SmartBotController* bot = Bot();
    if (!bot) return TaskStatus::Success;
    const float now = engine::Time::time();
    if (now >= _nextReactionTime) {
        // Only left or right in the air: unlike `Move`, there is no drift back to the centre.
        _result = engine::Random::Range(0.0f, 1.0f) < 0.5f ? -1 : 1;
        const auto& profile = bot->GetBehaviorProfile();
        // Without a profile the hold time is 0, so a new side is drawn on each tick.
        _nextReactionTime = now + (profile ? profile->ReactionTime.RandomValue() : 0.0f);
    }
    if (_result > 0)
        bot->MoveRight(Step(*bot), true, true, 1.0f);
    else
        bot->MoveLeft(Step(*bot), true, true, 1.0f);
    return TaskStatus::Success;
}

TaskStatus JumpWithPlayer::OnUpdate() {
    SmartBotController* bot = Bot();
    // Fails without a bot, unlike the other actions: Running would never end, as no jump could
    // follow.
    if (!bot) return TaskStatus::Failure;
    const PlayerController* player = PlayerController::Instance();
    const Controller::CharController* playerRacer = player ? player->characterController.get() : nullptr;
    // Steers towards the player's side; equal rotations, or no player, go left.
    if (playerRacer && playerRacer->GetCurrentRotation() > bot->CurrentRotation())
        bot->MoveRight(Step(*bot), true, false, 2.0f);
    else
        bot->MoveLeft(Step(*bot), true, false, 2.0f);
    // Running keeps the task steering on later ticks, until the bot itself is in a controlled
    // jump.
    return StatusIs(bot->characterController.get(), CharacterStatus::ControlJumped) ? TaskStatus::Success
                                                                                    : TaskStatus::Running;
}

// These strings are the names a tree description uses, so renaming a class must not change its
// string. Each load calls this again, so registering has to cope with repeated names.
void RegisterBotBehaviorTasks() {
    using engine::behaviour::TaskFactory;
    TaskFactory::Register<IsGrounded>("IsGrounded");
    TaskFactory::Register<IsOpponentWithinSight>("IsOpponentWithinSight");
    TaskFactory::Register<IsObstacleWithinSight>("IsObstacleWithinSight");
    TaskFactory::Register<IsAbleToAttackOpponent>("IsAbleToAttackOpponent");
    TaskFactory::Register<IsAbleToKillOpponent>("IsAbleToKillOpponent");
    TaskFactory::Register<IsAbleToAvoidOpponent>("IsAbleToAvoidOpponent");
    TaskFactory::Register<IsAbleToAvoidObstacle>("IsAbleToAvoidObstacle");
    TaskFactory::Register<IsAbleToMove>("IsAbleToMove");
    TaskFactory::Register<IsAbleToMoveInAir>("IsAbleToMoveInAir");
    TaskFactory::Register<IsAbleToJump>("IsAbleToJump");
    TaskFactory::Register<IsAbleToLand>("IsAbleToLand");
    TaskFactory::Register<IsAbleToJumpWithPlayer>("IsAbleToJumpWithPlayer");
    TaskFactory::Register<AttackOpponent>("AttackOpponent");
    TaskFactory::Register<KillOpponent>("KillOpponent");
    TaskFactory::Register<AvoidOpponent>("AvoidOpponent");
    TaskFactory::Register<AvoidObstacle>("AvoidObstacle");
    TaskFactory::Register<Jump>("Jump");
    TaskFactory::Register<Land>("Land");
    TaskFactory::Register<Move>("Move");
    TaskFactory::Register<MoveInAir>("MoveInAir");
    TaskFactory::Register<JumpWithPlayer>("JumpWithPlayer");
}

// Gives no text both when the file is missing and when its content is rejected by the check, so
// callers have one case to handle.
std::optional<std::string> ReadBotBehaviorTree() {
    auto text = engine::storage::DataFolder::App().ReadText(BotBehaviorTreeFile);
    if (!text) {
        engine::Log::Error("Bot behaviour tree: " + std::string(BotBehaviorTreeFile) + " not found in the data folder.");
    } else if (!Trevant::Common::Utils::CheckDataText("Bot behaviour tree", BotBehaviorTreeFile, *text)) {
        return std::nullopt;
    }
    // A missing file also comes through here, with `text` still unset.
    return text;
}

bool LoadBotBehaviorTree(engine::behaviour::BehaviorTree& tree) {
    const auto text = ReadBotBehaviorTree();
    // Reads the file on each call; to build several bots, read the text once and use the overload
    // below.
    return text && LoadBotBehaviorTree(tree, *text);
}

bool LoadBotBehaviorTree(engine::behaviour::BehaviorTree& tree, std::string_view description) {
    // Must come before `Load`, which creates the tasks by their registered names.
    RegisterBotBehaviorTasks();
    // Every bot of a race loads the same description: its document is parsed once and kept.
    thread_local std::string parsedText;
    // Kept per thread, so loads on different threads share no document and need no lock.
    thread_local std::optional<nlohmann::json> parsed;
    if (!parsed || parsedText != description) {
        // With exceptions off, malformed JSON gives a discarded value instead of throwing. That
        // value is kept too, so the same bad text is not parsed again but handed to `Load` each
        // time.
        parsed = nlohmann::json::parse(description, nullptr, false);
        // An owned copy, since the caller's view may be gone by the next comparison.
        parsedText = description;
    }
    return engine::behaviour::TaskFactory::Load(tree, *parsed);
}

}  // namespace Trevant::Features::ImprovedBots::Behavior
