/*
 * Turns contacts between racers, and power-up hits on a bot, into brakes, speed-ups, sideways
 * bumps and control stops. CharsCollided picks a handler by who is involved and which power-up is
 * on; the handler works out a signed force and a direction, then calls the action helpers, which
 * leave racers in the air alone. The power-up handlers also store colDirStatus for a later force
 * calculation, so they compute the force before storing the new direction. Where they draw rand,
 * the draw comes first, because the force may read it.
 */
#include "racers/CharsIteractionManager.h"

#include <cmath>
#include <limits>

#include "core/EventBus.h"
#include "core/audio/SoundEffect.h"
#include "core/features/FeatureManager.h"
#include "core/utils/DataFile.h"
#include "platform/runtime/Random.h"
#include "powerups/PowerUpsManager.h"
#include "race/BotController.h"
#include "race/RaceManager.h"
#include "racers/BotCharController.h"
#include "racers/CharController.h"
#include "racers/CharRigidController.h"
#include "racers/CharVisualController.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "racers/RacerRecords.h"

using Controller::CharController;
using Controller::CharInteractionStatus;
using Controller::CharRigidController;
using engine::Vector3;
using Direction = CharsIteractionManager::CollisionDirectionStatus;

CharsIteractionSettings CharsIteractionSettings::Load() {
    return Trevant::Common::Utils::LoadDataFile<CharsIteractionSettings>("CharsIteractionManager", DataFile);
}

// The two bump forces become the bounds of a clamp, so MinBumpForce must not exceed MaxBumpForce.
// The curves are not part of the settings and keep their values.
void CharsIteractionManager::Apply(const CharsIteractionSettings& settings) {
    MaxAcceleration = settings.MaxAcceleration;
    AccelerationDuration = settings.AccelerationDuration;
    MaxBraking = settings.MaxBraking;
    BrakingDuration = settings.BrakingDuration;
    BumpForceK = settings.BumpForceK;
    MinMaxBumpForce = engine::Vector2(settings.MinBumpForce, settings.MaxBumpForce);
    BumpForceDecreasingK = settings.BumpForceDecreasingK;
}

namespace {

// The player's force counts three times in a sideways contact.
constexpr float PlayerSideSpeedFactor = 3.0f;
// A bot's force is a third of the smallest contact force.
constexpr float BotForceDivisor = 3.0f;
// Beyond this angle to the forward axis the other racer is not behind.
constexpr float BackAngle = 30.0f;
// The angle is taken from the other racer towards this one, so above 150 degrees means the other
// is ahead, within 30 degrees of the forward axis.
constexpr float FrontAngle = 150.0f;
// Sideways push of a racer sped up by a boosting player.
constexpr float BoostSidePush = 2.0f;
// Force scale of the player's win with a hybrid-meta contact: shark or boost, else ordinary.
constexpr float HybridKillK = 6493.5f;
constexpr float HybridNormalK = 6.5f;
// Divides both scales above: 6493.5 / 30 is 216.45 and 6.5 / 30 is about 0.217, so a shark or
// boost contact multiplies the force while an ordinary one weakens it.
constexpr float HybridDivisor = 30.0f;
constexpr float ShieldPush = 5000.0f;
// Applied after the force has been clamped, so a knock-out can go far beyond MinMaxBumpForce.y.
// The same holds for the rocket factor, which electric hits share.
constexpr float FreezeKnockOut = 9000.0f;
constexpr float RocketKnockOut = 5000.0f;

// Unsigned angle in degrees, 0 when either vector is zero.
float AngleOrZero(const Vector3& a, const Vector3& b) {
    // The zero result decides cases later: in the direction test it reads as "behind", or as
    // "left" when only the sides are compared.
    if (engine::Vec::SqrMagnitude(a) <= 0.0f || engine::Vec::SqrMagnitude(b) <= 0.0f) return 0.0f;
    return engine::Vec::Angle(a, b);
}

engine::Transform* BodyTransform(const CharController& c) {
    CharRigidController* body = c.GetCharRigidController();
    return body ? &body->transform() : nullptr;
}

Vector3 BodyPosition(const CharController& c) {
    engine::Transform* t = BodyTransform(c);
    return t ? t->position() : Vector3(0.0f);
}

Vector3 BodyRight(const CharController& c) {
    engine::Transform* t = BodyTransform(c);
    return t ? t->right() : engine::Vec::right;
}

bool OnTube(const CharController& c) { return c.CharacterStatus() == Controller::CharacterStatus::OnTube; }

bool Boosting(const CharController& c) { return c.CharacterInteractionStatus() == CharInteractionStatus::Boosting; }

// Asks the player's controller rather than a racer from the contact; without an instance the
// answer is false.
bool PlayerShark() {
    const PlayerController* glue = PlayerController::Instance();
    return glue && glue->SharkModeEnabled();
}

// Scales the bumps the player deals, not those the player takes or those between bots.
float KillHelper() { return Controller::RacerRecords::General().KillHelper; }

// A racer that is no bot, or a bot without a driver, counts as index 0.
int BotIndex(const CharController& c) {
    const auto* bot = dynamic_cast<const Controller::BotCharController*>(&c);
    const BotController* driver = bot ? bot->botController.get() : nullptr;
    return driver ? driver->BotIndex : 0;
}

void SharkKill(CharController& player) {
    if (auto* visual = player.GetCharVisualController()) visual->SharkKill();
}

}  // namespace

// The vector n points from b to a and is compared with a's own axes. With a at z = 5 facing +z and
// b at z = 3, the angle is 0 and b is behind; with b at z = 7 it is 180 and b is in front. If n
// leans towards a's right, b is on the left.
Direction CharsIteractionManager::GetCollisionDirecitonStatus(const CharController& a, const CharController& b,
                                                              bool sharkCollision) const {
    Vector3 n = BodyPosition(a) - BodyPosition(b);
    // Racers at almost the same spot give a zero vector instead of a division by a tiny length,
    // and so count as a contact from behind, or from the left for a shark.
    n = engine::Vec::Magnitude(n) < 1e-5f ? Vector3(0.0f) : engine::Vec::Normalize(n);
    engine::Transform* t = BodyTransform(a);
    const Vector3 right = t ? t->right() : engine::Vec::right;
    const Vector3 forward = t ? t->forward() : engine::Vec::forward;
    const auto side = [&] {
        return AngleOrZero(n, right) < 90.0f ? Direction::CollidedFromLeft : Direction::CollidedFromRight;
    };
    // Shark contacts skip the front and back tests, so they end as a sideways push and not as a
    // brake or speed-up.
    if (sharkCollision) return side();
    const float f = AngleOrZero(n, forward);
    if (f <= BackAngle) return Direction::CollidedFromBack;
    const bool riding = a.charRidingStatus == Controller::CharRidingStatus::Riding;
    // The front angle does not apply to a boosting racer. While it is riding, each contact that is
    // not from behind counts as front; otherwise such a contact counts as a side one.
    if ((f > FrontAngle && !Boosting(a)) || (Boosting(a) && riding)) return Direction::CollidedFromFront;
    return side();
}

// The larger side speed wins, a tie goes to a, and the sign tells the winner: positive for a,
// negative for b. The size depends on the winner alone. With bounds 3 and 12, a player at side
// speed 2 gives 6, at 5 gives 12 (15 clamped), and a winning bot gives 1 at any speed.
float CharsIteractionManager::ForceFromSideSpeeds(const CharController& a, Vector3 va, const CharController& b) const {
    const float pa = std::fabs(engine::Vec::Project(va, BodyRight(a)).x);
    const float pb = std::fabs(engine::Vec::Project(b.velocity, BodyRight(b)).x);
    const auto force = [this](const CharController& c, float p) {
        if (!c.IsPlayer()) return MinMaxBumpForce.x / BotForceDivisor;
        return engine::Mathf::Clamp(PlayerSideSpeedFactor * p, MinMaxBumpForce.x, MinMaxBumpForce.y);
    };
    return pa >= pb ? force(a, pa) : -force(b, pb);
}

// Works on a copy of the velocity, so the racer's real speed is untouched.
float CharsIteractionManager::GetCollisionForcePriority(const CharController& a, const CharController& b) {
    Vector3 va = a.velocity;
    if (FeatureManager::Configuration().Powerups())
        if (PowerUpsManager* powerUps = PowerUpsManager::Instance()) {
            // The rocket flag is used up by the first call that sees it. The freeze flag is left
            // set, and while it is on the rocket flag is not consumed.
            bool shot = powerUps->isFreezed;
            if (!shot && powerUps->isRocketShot) {
                powerUps->isRocketShot = false;
                shot = true;
            }
            // The huge push makes a's side speed win and, for the player, drives the force to the
            // upper bound, provided a's right axis is not square to world x. Since the speed is
            // taken as an absolute value, left or right hardly matters here.
            if (shot && colDirStatus == Direction::CollidedFromFront)
                va += (rand >= 6 ? engine::Vec::left : engine::Vec::right) * std::numeric_limits<float>::max();
        }
    return ForceFromSideSpeeds(a, va, b);
}

float CharsIteractionManager::GetCollisionForcePriorityOnShield(const CharController& a, const CharController& b) const {
    Vector3 va = a.velocity;
    if (colDirStatus == Direction::CollidedFromFront) va += (rand > 5 ? engine::Vec::left : engine::Vec::right) * ShieldPush;
    return ForceFromSideSpeeds(a, va, b);
}

// ---- actions ----

void CharsIteractionManager::AccelerateChar(CharController& c, CharController& bumper) {
    if (!OnTube(c)) return;
    c.Accelerate(&bumper);
    c.Impact();
    // Being hit by a boosting player also moves the racer aside, away from the player. This push
    // goes straight to the racer, so it is not scaled by BumpForceK and raises no OnBump.
    if (bumper.IsPlayer() && Boosting(bumper)) {
        const Vector3 away = BodyPosition(c) - BodyPosition(bumper);
        const Vector3 right = BodyRight(c);
        // With the bodies at the same spot there is no side to choose, and the push goes to the
        // right.
        const bool formed = engine::Vec::SqrMagnitude(away) > 0.0f && engine::Vec::SqrMagnitude(right) > 0.0f;
        if (!formed || engine::Vec::Angle(away, right) < 90.0f)
            c.BumpToRight(BoostSidePush, &bumper);
        else
            c.BumpToLeft(BoostSidePush, &bumper);
    }
}

void CharsIteractionManager::BrakeChar(CharController& c) {
    if (!OnTube(c)) return;
    c.Brake(false, 1.0f, 1.0f);
    c.Impact();
}

// BumpForceK is applied here, so callers pass the unscaled force. OnBump is raised only for bumps
// dealt by the player, and not at all when the racer is in the air.
void CharsIteractionManager::BumpToRightChar(CharController& c, float force, CharController& bumper) {
    if (!OnTube(c)) return;
    c.Impact();
    if (bumper.IsPlayer()) EventBus::OnBump->Raise(CharInteractionStatus::BumpedToRight);
    c.BumpToRight(force * BumpForceK, &bumper);
}

void CharsIteractionManager::BumpToLeftChar(CharController& c, float force, CharController& bumper) {
    if (!OnTube(c)) return;
    c.Impact();
    if (bumper.IsPlayer()) EventBus::OnBump->Raise(CharInteractionStatus::BumpedToLeft);
    c.BumpToLeft(force * BumpForceK, &bumper);
}

void CharsIteractionManager::BumpChar(CharController& c, bool toRight, float force, CharController& bumper) {
    if (toRight)
        BumpToRightChar(c, force, bumper);
    else
        BumpToLeftChar(c, force, bumper);
}

// Handlers call this on the racer that dealt the push, not on the one pushed away.
void CharsIteractionManager::StopControl(CharController& c) {
    if (!OnTube(c)) return;
    c.Impact();
    c.BumpStopControl();
}

// ---- contacts ----

void CharsIteractionManager::CharsCollided(CharRigidController& first, CharRigidController& second) {
    if (!CheckingEnabled) return;
    CharController* a = first.charController.get();
    CharController* b = second.charController.get();
    if (!a || !b || a == b) return;
    // Shield comes before freeze, and freeze before an ordinary contact, so a shielded player who
    // is also frozen gets the shield's result.
    if (a->IsPlayer()) {
        const PowerUpsManager* powerUps = PowerUpsManager::Instance();
        if (FeatureManager::Configuration().Powerups() && powerUps && powerUps->isShieldOn) {
            ShieldCollided(*a, *b);
        } else if (FeatureManager::Configuration().Powerups() && powerUps && powerUps->isFreezed) {
            second.UnFreeze();
            FrozenCollided(*a, *b);
        } else {
            PlayerCollided(*a, *b);
        }
        return;
    }
    // The player's own report handles a bot touching the player.
    if (!b->IsPlayer()) BotsCollided(*a, *b);
}

void CharsIteractionManager::PlayerCollided(CharController& player, CharController& bot) {
    const bool shark = PlayerShark();
    float force = GetCollisionForcePriority(player, bot);
    // The factor is positive, so it changes the strength but not the winner: a force of 6 becomes
    // about 1299 with shark or boost and 1.3 otherwise.
    if (FeatureManager::Configuration().HybridMeta)
        force *= ((shark || Boosting(player)) ? HybridKillK : HybridNormalK) / HybridDivisor;
    // A boosting player wins even when the bot had the greater side speed; a force of exactly 0 is
    // otherwise a loss.
    const bool win = force > 0.0f || Boosting(player);
    const Direction d = GetCollisionDirecitonStatus(player, bot, shark);
    const float strength = std::fabs(force);
    SoundEffect* sound = FeatureManager::Configuration().SoundEffects() ? SoundEffect::Instance() : nullptr;
    const RaceManager* race = RaceManager::Instance();
    // The player's lost contacts are softened, more so at race number 0 or without a race manager:
    // a strength of 6 pushes with 2 there and with 3 later.
    const float lossDivisor = !race || race->RaceNumber() == 0 ? 3.0f : 2.0f;
    switch (d) {
        // Front and back contacts ignore win and strength: the racer behind brakes and the one
        // ahead is sped up.
        case Direction::CollidedFromFront:
            BrakeChar(player);
            AccelerateChar(bot, player);
            if (sound) sound->Play_AIHitBehind();
            break;
        case Direction::CollidedFromBack:
            AccelerateChar(player, bot);
            BrakeChar(bot);
            if (sound) sound->Play_TouchPlayerFromBehind();
            break;
        case Direction::CollidedFromLeft:
        case Direction::CollidedFromRight: {
            // The loser is pushed away from the winner's side.
            const bool right = d == Direction::CollidedFromRight;
            // A bot on the player's right is pushed further right; if the player loses, the player
            // goes left instead.
            if (win || shark) {
                SharkKill(player);
                BumpChar(bot, right, strength * KillHelper(), player);
                StopControl(player);
            } else {
                BumpChar(player, !right, strength / lossDivisor, bot);
                StopControl(bot);
            }
            break;
        }
    }
}

void CharsIteractionManager::ShieldCollided(CharController& player, CharController& bot) {
    rand = engine::Random::Range(0, 10);
    const float force = std::fabs(GetCollisionForcePriorityOnShield(player, bot)) * KillHelper();
    const Direction d = GetCollisionDirecitonStatus(player, bot, PlayerShark());
    colDirStatus = d;
    SharkKill(player);
    // A contact from the front or back has no side, so the draw chooses: 6 to 9 push right, 0 to 5
    // push left.
    const bool toRight = d == Direction::CollidedFromRight || (d != Direction::CollidedFromLeft && rand >= 6);
    BumpChar(bot, toRight, force, player);
    StopControl(player);
}

void CharsIteractionManager::KnockOutBothWays(CharController& bot, float force, CharController& player) {
    if (!OnTube(bot)) return;
    // The push to the left is replaced by the push to the right before its first turn, which at
    // this force would already throw the bot off: it leaves to the right.
    bot.Impact();
    // BumpToRightChar adds its own impact and event, so listeners hear of a left bump and then a
    // right one for the same hit.
    if (player.IsPlayer()) EventBus::OnBump->Raise(CharInteractionStatus::BumpedToLeft);
    BumpToRightChar(bot, force, player);
}

void CharsIteractionManager::FrozenCollided(CharController& player, CharController& bot) {
    rand = engine::Random::Range(0, 10);
    // Uses the new draw, but the direction stored by the previous power-up contact, because
    // colDirStatus is replaced on the next line.
    const float force = std::fabs(GetCollisionForcePriority(player, bot));
    colDirStatus = GetCollisionDirecitonStatus(player, bot, PlayerShark());
    if (auto* botRacer = dynamic_cast<Controller::BotCharController*>(&bot))
        if (BotController* driver = botRacer->botController.get()) driver->Unfreeze();
    SharkKill(player);
    KnockOutBothWays(bot, force * FreezeKnockOut * KillHelper(), player);
}

// Both bodies report, and the one with the higher index acts: for bots 5 and 3 the report (5, 3)
// passes and (3, 5) returns. Equal indexes do nothing. Between bots the strength is a third of the
// smallest contact force, whoever wins.
void CharsIteractionManager::BotsCollided(CharController& a, CharController& b) {
    // Each pair acts from one side only.
    if (BotIndex(a) <= BotIndex(b)) return;
    const float force = GetCollisionForcePriority(a, b);
    const float strength = std::fabs(force);
    const Direction d = GetCollisionDirecitonStatus(a, b, false);
    switch (d) {
        case Direction::CollidedFromBack:
            AccelerateChar(a, b);
            BrakeChar(b);
            break;
        case Direction::CollidedFromFront:
            BrakeChar(a);
            AccelerateChar(b, a);
            break;
        case Direction::CollidedFromLeft:
        case Direction::CollidedFromRight: {
            const bool right = d == Direction::CollidedFromRight;
            if (force > 0.0f) {
                BumpChar(b, right, strength, a);
                StopControl(a);
            } else {
                BumpChar(a, !right, strength, b);
                StopControl(b);
            }
            break;
        }
    }
}

void CharsIteractionManager::RocketBotCollided(CharRigidController& botBody) {
    CharController* bot = botBody.charController.get();
    const PlayerController* glue = PlayerController::Instance();
    CharController* player = glue ? static_cast<CharController*>(glue->characterController.get()) : nullptr;
    // Checked before anything else, so a bot in the air neither uses up the rocket flag nor stops
    // the player's control.
    if (!bot || !player || !OnTube(*bot)) return;
    rand = engine::Random::Range(0, 10);
    const float force = std::fabs(GetCollisionForcePriority(*player, *bot));
    colDirStatus = GetCollisionDirecitonStatus(*player, *bot, PlayerShark());
    SharkKill(*player);
    KnockOutBothWays(*bot, force * RocketKnockOut * KillHelper(), *player);
    StopControl(*player);
}

void CharsIteractionManager::ElectricBotCollided(CharRigidController& botBody) {
    CharController* bot = botBody.charController.get();
    const PlayerController* glue = PlayerController::Instance();
    CharController* player = glue ? static_cast<CharController*>(glue->characterController.get()) : nullptr;
    if (!bot || !player) return;
    // No new draw is made here, so the force may read the rand left by an earlier contact.
    const float force = std::fabs(GetCollisionForcePriority(*player, *bot)) * RocketKnockOut * KillHelper();
    colDirStatus = GetCollisionDirecitonStatus(*player, *bot, PlayerShark());
    SharkKill(*player);
    // An even chance picks the side; the direction stored above serves a later force calculation
    // and not this bump.
    BumpChar(*bot, engine::Random::value() >= 0.5f, force, *player);
    StopControl(*player);
}
