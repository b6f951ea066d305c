/*
 * Launches a duck from a shooter and chases a bot until it hits, runs out of time or finds nobody
 * ahead. SetTarget starts a set-up routine that waits for the shooter to be on the tube, detaches
 * the path follower and releases the duck. FixedUpdate then counts the time and sets the
 * follower's speed, while the follower's callback moves the duck, picks new targets and detects
 * the hit. Both do nothing until canMove is set. Every end goes through DisablePowerUp, which
 * destroys the duck and its follower.
 */
#include "powerups/effects/RocketController.h"

#include <algorithm>
#include <cmath>

#include "core/audio/SoundEffect.h"
#include "core/features/FeatureManager.h"
#include "core/haptic/HapticEvent.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Time.h"
#include "platform/system/Mathf.h"
#include "powerups/PickupEffects.h"
#include "race/BotController.h"
#include "race/GameManager.h"
#include "racers/BotCharController.h"
#include "racers/CharController.h"
#include "racers/CharVisualController.h"
#include "racers/CharsIteractionManager.h"
#include "racers/PathFollower.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "screens/PowerUpView.h"

namespace {

// The riding point sits this far below the sway's height.
constexpr float RidingDrop = 1.523f;
// The duck is centred on its riding line within this distance.
constexpr float CenteredDistance = 0.5f;
// The chase speed ends this much above the target's follow speed.
constexpr float ChaseSpeedMargin = 30.0f;

// A racer without a follower counts as being at distance 0.
float DistanceOf(const Controller::CharController& racer) {
    const PathFollower* follower = racer.GetPathFollower();
    return follower ? follower->FollowerDistancePassed : 0.0f;
}

BotController* FirstAhead(const PathFollower& follower) {
    const GameManager* game = GameManager::Instance();
    if (!game) return nullptr;
    const std::vector<BotController*> ahead = game->FindAvailableEnemies(1, follower);
    return ahead.empty() ? nullptr : ahead.front();
}

}  // namespace

// Gives 0 when there is no target, which would read as a hit. FollowerUpdate therefore asks
// targetIsWorking first.
float RocketController::distanceFromTarget() const {
    const Controller::CharController* target = target_CharController.get();
    const engine::Transform* container = target ? target->CharVisualContainer.get() : nullptr;
    return container ? engine::Vec::Distance(transform().position(), container->position()) : 0.0f;
}

engine::Transform* RocketController::target_Transform() const {
    const Controller::CharController* target = target_CharController.get();
    engine::Transform* container = target ? target->CharVisualContainer.get() : nullptr;
    if (!container) return nullptr;
    if (isPathFolowing()) {
        const PathFollower* follower = target->GetPathFollower();
        return follower ? &follower->transform() : nullptr;
    }
    return container;
}

// A target counts only while it is ahead of the player's racer, whoever fired the duck. With the
// player at 150, a bot at 140 or at exactly 150 is no longer a target.
bool RocketController::targetIsWorking() const {
    const Controller::CharController* target = target_CharController.get();
    if (!target || !target_Transform()) return false;
    const PlayerController* player = PlayerController::Instance();
    const Controller::CharController* racer = player ? player->characterController.get() : nullptr;
    return DistanceOf(*target) > (racer ? DistanceOf(*racer) : 0.0f);
}

void RocketController::SetTarget(Controller::CharController* shooterCharC, BotController* bot, float delay) {
    BeginPowerUp();
    // Stops a set-up still waiting for an earlier target, so the latest call wins.
    StopRoutine(settingCor.value);
    settingCor.value = StartRoutine(SettingUp(shooterCharC, bot, delay));
}

void RocketController::Retarget(Controller::CharController& bot) {
    target_CharController = &bot;
    target_CharVisualController = bot.charVisualController.get();
}

engine::Routine RocketController::SettingUp(engine::Ref<Controller::CharController> shooter,
                                            engine::Ref<BotController> bot, float delay) {
    if (!bot) co_return;
    // A duck already launched only swaps its target. Its speed, time and place carry on unchanged.
    if (isInit) {
        if (Controller::CharController* racer = bot->characterController.get()) Retarget(*racer);
        co_return;
    }
    if (engine::GameObject* visible = GO.get()) visible->SetActive(false);
    // Also lets go when the shooter is gone, so the routine cannot wait forever. The owner check
    // below then ends it.
    const engine::WaitUntil shooterOnTube([shooter] {
        const Controller::CharController* s = shooter.get();
        return !s || s->CharacterStatus() == Controller::CharacterStatus::OnTube;
    });
    co_await shooterOnTube;
    // The first duck leaves at once; a zero wait would still hold it a frame.
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);

    // The parameters are Refs and are resolved only after the waits, since shooter or bot may have
    // gone in the meantime.
    Controller::CharController* owner = shooter.get();
    Controller::CharController* target = bot ? bot->characterController.get() : nullptr;
    PathFollower* follower = pathFollower.get();
    // Leaves isInit unset, so a later SetTarget goes through the full set-up again.
    if (!owner || !target || !follower) co_return;
    isInit = true;
    shooter_CharController = owner;
    Retarget(*target);
    currentSpeed = duckStartSpeed;

    // The duck is placed from the follower's position, so the follower must not hang under the
    // duck and be dragged along by it.
    follower->transform().SetParent(nullptr, true);
    follower->SetFollowerUpdateCallback([this] { FollowerUpdate(); });
    follower->SetReachedLastTubeEndCallback([this] { DisablePowerUp(); });
    const float from = DistanceOf(*owner);
    follower->InitFollower();
    follower->SetFollowOffsetDistance(from);
    // The follower stands still until the duck has reached its line. Only then does FixedUpdate
    // set a speed.
    follower->SetSpeed(0.0f);
    follower->StartFollow();
    // The follower goes halfway to the target: with the shooter at 100 and the target at 160 it
    // waits at 130.
    follower->SetFollowOffsetDistance(from + (DistanceOf(*target) - from) * 0.5f);
    // Time counts from the launch, not from the wait for the tube.
    currnetDuration = 0.0f;
    // The duck itself appears at the shooter and glides to the follower's line from there.
    if (const engine::Transform* container = owner->CharVisualContainer.get())
        transform().SetPositionAndRotation(container->position(), container->rotation());

    if (engine::GameObject* visible = GO.get()) visible->SetActive(true);
    // Set last, because it releases both update methods, which need the follower and target to be
    // ready.
    canMove = true;

    if (targetIsWorking() && FirstAhead(*follower)) {
        if (SoundEffect* sound = SoundEffect::Instance()) sound->Play_RubberDuck();
        if (const GameManager* game = GameManager::Instance()) game->ApplyHaptic(Haptic::HapticEvent::PlayerLanded);
    } else if (FeatureManager::Configuration().HybridMeta) {
        if (PowerUpView* view = PowerUpView::Instance()) view->StopPowerUp();
    }
}

void RocketController::FixedUpdate() {
    if (!canMove) return;
    const float dt = engine::Time::deltaTime();
    currnetDuration += dt;
    tubePos += sideMovmentSpeed * dt * static_cast<float>(dir);
    if (tubePos > 1.0f || tubePos < -1.0f) dir = -dir;
    // Checked before the centring test, so a duck that never reaches its line still runs out of
    // time.
    if (durationFinished()) {
        DisablePowerUp();
        return;
    }
    if (!isCentered) return;
    // A maximum of 0 would divide by zero, so the speed then stays at its starting value.
    const float t = maxDuration > 0.0f ? std::clamp(currnetDuration / maxDuration, 0.0f, 1.0f) : 0.0f;
    float from = duckStartSpeed;
    float to = duckMaxSpeed;
    if (isPathFolowing()) {
        const Controller::CharController* owner = shooter_CharController.get();
        const Controller::CharController* target = target_CharController.get();
        from = owner ? owner->followSpeed : 0.0f;
        // Ends faster than the target so the duck can catch up. With the shooter at 20 and the
        // target at 25, the speed runs from 20 to 55 and is 37.5 at half time.
        to = (target ? target->followSpeed : 0.0f) + ChaseSpeedMargin;
    }
    currentSpeed = from + (to - from) * t;
    if (PathFollower* follower = pathFollower.get()) follower->SetSpeed(currentSpeed);
}

void RocketController::FollowerUpdate() {
    if (!canMove) return;
    PathFollower* follower = pathFollower.get();
    if (!follower) return;
    if (!targetIsWorking()) {
        Controller::CharController* owner = shooter_CharController.get();
        if (BotController* next = FirstAhead(*follower)) {
            // The bot ahead of the duck may still be behind the player: it stays the target, and
            // setting it again each update would change nothing but restart the set-up routine.
            if (next->characterController.get() != target_CharController.get()) {
                // The duck is already launched, so this takes the short way through SettingUp and
                // only swaps the target.
                SetTarget(owner, next, 0.0f);
                engine::Log::Info("change target");
            }
        } else if (!durationFinished()) {
            // Nobody is left ahead, so the duck ends early. When the time is up, FixedUpdate does
            // this instead.
            DisablePowerUp();
        }
        // The duck does not move in this update. The chase goes on once the target is valid.
        return;
    }

    const float d = distanceFromTarget();
    if (d <= hitDistance) {
        if (SoundEffect* sound = SoundEffect::Instance()) sound->PlayDuckHitSFX();
        if (engine::GameObject* hit = HitVFX.get()) {
            // Detached because the duck is destroyed below and would take the effect with it. It
            // then gets its own delayed Destroy.
            hit->transform().SetParent(nullptr, true);
            hit->SetActive(true);
            engine::Object::Destroy(*hit, PickupEffects::CollectFXLifetime);
        }
        Controller::CharController* target = target_CharController.get();
        if (Controller::CharRigidController* body = target ? target->GetCharRigidController() : nullptr)
            if (CharsIteractionManager* contacts = CharsIteractionManager::Instance()) contacts->RocketBotCollided(*body);
        DisablePowerUp();
        return;
    }
    // Grows from 0 to 1 with the distance to the target and speeds up the glide onto the line.
    const float a = DistanceAcceleration > 0.0f ? std::clamp(d / DistanceAcceleration, 0.0f, 1.0f) : 0.0f;
    engine::Transform& self = transform();
    engine::Vector3 position = self.position();
    engine::Quaternion rotation = self.rotation();
    // Far from the target the duck rides the follower's line. Closer in it leaves the line and
    // heads straight for the target.
    if (d > PathFollowingDistance) {
        const engine::Transform& line = follower->transform();
        engine::Vector3 riding = line.position() + line.right() * (tubePos * xPosFactor);
        // The absolute value gives both sides of the sway the same height.
        riding += engine::Vec::up * (std::abs(tubePos * yPosFactor) - RidingDrop);
        rotation = line.rotation() * engine::Quat::AngleAxis(xRotFactor * tubePos, engine::Vec::forward);
        if (isCentered) {
            position = riding;
        } else if (engine::Vec::Distance(position, riding) <= CenteredDistance) {
            // From now on the duck sits exactly on the line, and FixedUpdate drives the follower's
            // speed.
            isCentered = true;
            follower->SetSpeed(currentSpeed);
            position = riding;
        } else {
            // Holds the line still so the duck can catch up with it.
            follower->SetSpeed(0.0f);
            // At a smoothed frame of 0.02 s the share is 0.9 when a is 1 and 0.3 when a is 0.
            const float k = (2.0f * a + 1.0f) * (engine::Time::smoothDeltaTime() * 10.0f) * 1.5f;
            position = engine::Vec::Slerp(position, riding, k);
            // A share of 1 or more covers the whole gap, so the duck counts as centred.
            if (k >= 1.0f) isCentered = true;
        }
    } else if (const engine::Transform* aim = target_Transform()) {
        // Covers 60 percent of the gap in a 0.02 s frame. From 1/30 s on the clamp limits the step
        // to the whole gap, so it cannot overshoot.
        const engine::Vector3 next =
            engine::Vec::Lerp(position, aim->position(), std::clamp(engine::Time::deltaTime() * 30.0f, 0.0f, 1.0f));
        // A step of almost no length has no direction, so the rotation is kept.
        if (engine::Vec::SqrMagnitude(next - position) > 1e-10f) rotation = engine::Quat::LookRotation(next - position);
        position = next;
    }
    self.SetPositionAndRotation(position, rotation);
}

void RocketController::OnPowerUpDisabled() {
    // A duck ended while still waiting must not launch afterwards.
    StopRoutine(settingCor.value);
    canMove = false;
    gameObject().SetActive(false);
    // A duck is never reused: it goes, with the follower it rode on.
    if (PathFollower* follower = pathFollower.get(); follower && follower->transform().parent() != &transform()) {
        // Only a detached follower needs this. One still directly under the duck is destroyed
        // along with it.
        follower->StopFollow();
        engine::Object::Destroy(follower->gameObject());
    }
    engine::Object::Destroy(gameObject());
}
