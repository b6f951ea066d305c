/*
 * Runs the magnet from its start to the collecting of each pickup. The controller waits out the
 * roulette, lays coins ahead, brings up a collider and a visual on the player's container, and
 * takes them down when the time is over. The collider sorts what touches it by tag and hands it to
 * the follower on the touched object, which flies it to the player and collects it. Flight state
 * lives in the follower, so a pickup already in the air still arrives after the magnet has ended.
 */
#include "powerups/effects/PowerUpMagnetController.h"

#include "collection/ChestRoomManager.h"
#include "course/CoinSpawnManager.h"
#include "course/ICollectable.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TransformTweens.h"
#include "powerups/PowerUpsManager.h"
#include "powerups/RaceGemController.h"
#include "powerups/effects/PowerUpMagnetCollider.h"
#include "powerups/effects/PowerUpMagnetFollower.h"
#include "racers/CharController.h"
#include "racers/HumanoidController.h"
#include "racers/PathFollower.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"

namespace {

// The live object of a template under `parent`: made the first time, re-activated later.
engine::GameObject* MakeOrActivate(engine::Ref<engine::GameObject>& live, const engine::Template& prefab,
                                   engine::Transform& parent) {
    if (engine::GameObject* existing = live.get()) {
        existing->SetActive(true);
        return existing;
    }
    // Without a usable template the result is null, so callers test it before use.
    if (!prefab.IsValid()) return nullptr;
    live = engine::Object::Instantiate(prefab, &parent);
    return live.get();
}

}  // namespace

// ---- controller ----

void PowerUpMagnetController::EnablePowerUp() {
    // Clears isDisabled first. Otherwise the DisablePowerUp at the routine's end would return at
    // once and leave the magnet running.
    BeginPowerUp();
    RunEffect(MagnetRoutine());
}

engine::Routine PowerUpMagnetController::MagnetRoutine() {
    PowerUpsManager* manager = PowerUpsManager::Instance();
    // With no manager the time is 0, so the magnet ends straight after it has started.
    const float duration = manager ? manager->GetMagnetDuration() : 0.0f;
    if (manager) manager->ActivateRoulette(PowerUpType::Magnet, duration, true);
    co_await engine::WaitForSeconds(RouletteDuration());

    // Looked up after the wait, because the racer may have changed or gone while the routine was
    // suspended.
    if (Controller::CharController* racer = PlayerRacer()) {
        if (Marquel::CoinSpawnManager* coins = Marquel::CoinSpawnManager::Instance()) {
            const PathFollower* follower = racer->GetPathFollower();
            const float at = follower ? follower->FollowerDistancePassed : 0.0f;
            // A player at distance 120 gets the line from 150 on: six coins 10 apart, the last at
            // 200.
            coins->SpawnCoins(at + CoinLineAhead, CoinLineCount, CoinLineSpacing);
        }
        if (engine::Transform* container = racer->CharVisualContainer.get()) {
            MakeOrActivate(magnetColliderObject, magnetColliderPrefab, *container);
            if (engine::GameObject* visual = MakeOrActivate(magnetVisualObject, magnetVisualPrefab, *container)) {
                // A reused visual still has the scale its last use left, so it is set to zero
                // before it grows.
                visual->transform().SetLocalScale(engine::Vector3(0.0f));
                engine::tween::Scale(visual->transform(), 1.0f, VisualScaleDuration);
            }
        }
        const engine::GameObject* colliderObject = magnetColliderObject.get();
        // Null when no collider object could be made. The coins and the visual do not depend on
        // it.
        powerUpMagnetCollider = colliderObject ? colliderObject->GetComponent<PowerUpMagnetCollider>() : nullptr;
        if (PowerUpMagnetCollider* reach = powerUpMagnetCollider.get())
            reach->triggerEntered.Add(this, &PowerUpMagnetController::OnColliderTriggeredEntered);
    }
    // Counted from the end of the roulette, so the roulette does not eat into the magnet's time.
    co_await engine::WaitForSeconds(duration);
    DisablePowerUp();
}

void PowerUpMagnetController::OnColliderTriggeredEntered(engine::Transform& touched) { lookAtTransform = &touched; }

void PowerUpMagnetController::Update() {
    if (PowerUpsManager::IsV2()) return;
    engine::GameObject* visual = magnetVisualObject.get();
    const engine::Transform* target = lookAtTransform.get();
    if (!visual || !target) return;
    engine::Transform& t = visual->transform();
    const engine::Vector3 towards = target->position() - t.position();
    // Two points that coincide give no direction to look in, so the old rotation stays.
    if (engine::Vec::SqrMagnitude(towards) < 1e-10f) return;
    // Turns by a share of the remaining angle: a frame of 0.02 s covers 3.8 percent of it, so the
    // turn slows as it nears the target.
    t.SetRotation(engine::Quat::Slerp(t.rotation(), engine::Quat::LookRotation(towards), engine::Time::deltaTime() * 1.9f));
}

// Can also run during the roulette, before this start has made anything, so every object is tested
// first.
void PowerUpMagnetController::OnPowerUpDisabled() {
    // The reach goes off at once, so nothing new is pulled in while the visual is still shrinking.
    if (engine::GameObject* reach = magnetColliderObject.get()) reach->SetActive(false);
    if (PowerUpMagnetCollider* reach = powerUpMagnetCollider.get())
        reach->triggerEntered.Remove(this, &PowerUpMagnetController::OnColliderTriggeredEntered);
    if (engine::GameObject* visual = magnetVisualObject.get()) {
        // The tween ends half a second later, when the visual may be gone, so the callback holds a
        // Ref and tests it instead of keeping a raw pointer.
        engine::Ref<engine::GameObject> shrinking(visual);
        engine::tween::Scale(visual->transform(), 0.0f, VisualScaleDuration).OnComplete([shrinking] {
            if (engine::GameObject* live = shrinking.get()) live->SetActive(false);
        });
    }
    lookAtTransform = nullptr;
    gameObject().SetActive(false);
}

// ---- collider ----

void PowerUpMagnetCollider::OnTriggerEnter(engine::physics::Collider& other) {
    using Kind = PowerUpMagnetController::MagneticPickupType;
    const engine::GameObject& touched = other.gameObject();
    Kind kind;
    if (touched.CompareTag("coin"))
        kind = Kind::Coin;
    else if (touched.CompareTag("gem"))
        kind = Kind::Gem;
    else if (touched.CompareTag("chestKey"))
        kind = Kind::ChestKey;
    else
        return;
    // Raised before the player is looked up, so the visual can turn to the pickup even when
    // nothing can fly.
    triggerEntered.Raise(other.transform());
    // Found on the first touch and kept. The lookup is repeated only when the reference is empty.
    if (!playerTransform)
        if (const Controller::CharController* racer = Powerup::PlayerRacer())
            if (Controller::HumanoidController* model = racer->gameObject().GetComponentInChildren<Controller::HumanoidController>(true))
                playerTransform = &model->transform();
    engine::Transform* player = playerTransform.get();
    if (!player) return;
    if (PowerUpMagnetFollower* follower = touched.GetComponent<PowerUpMagnetFollower>())
        follower->StartFollowing(*player, kind);
}

// ---- follower ----

void PowerUpMagnetFollower::StartFollowing(engine::Transform& player, PowerUpMagnetController::MagneticPickupType kind) {
    isFollowing = true;
    playerTransform = &player;
    pickUpType = kind;
    if (engine::GameObject* trail = trailObject.get())
        trail->SetActive(true);
    else if (trailPrefab.IsValid())
        trailObject = engine::Object::Instantiate(trailPrefab, &transform());
}

void PowerUpMagnetFollower::Update() {
    if (!isFollowing) return;
    const engine::Transform* player = playerTransform.get();
    // With no player left the pickup stays where it is and is not collected.
    if (!player) {
        StopFollowing();
        return;
    }
    engine::Transform& t = transform();
    // Covers a share of the remaining gap: at speed 6 and a 0.02 s frame that is 12 percent, so 10
    // units become 8.8. The gap never closes fully this way, hence the distance threshold below.
    t.SetPosition(engine::Vec::Lerp(t.position(), player->position(), engine::Time::deltaTime() * followingSpeed));
    followingTimer += engine::Time::deltaTime();
    // The time limit collects the pickup even when the player runs too fast for it to come near.
    if (engine::Vec::Distance(t.position(), player->position()) < followingMinDistanceThreshold ||
        followingTimer > followingMaxDuration) {
        // Cleared before collecting, so the next Update cannot collect the same pickup twice.
        isFollowing = false;
        ForceCollect();
    }
}

void PowerUpMagnetFollower::ForceCollect() {
    using Kind = PowerUpMagnetController::MagneticPickupType;
    switch (pickUpType) {
        case Kind::ChestKey:
            if (ChestRoomManager* chests = ChestRoomManager::Instance()) chests->CollectKey();
            break;
        case Kind::Gem:
            // The gem is reported to the player's racer, so without a player or racer nothing is
            // collected.
            if (RaceGemController* gem = gameObject().GetComponentInParent<RaceGemController>(true)) {
                const PlayerController* player = PlayerController::Instance();
                if (Controller::PlayerCharController* racer = player ? player->characterController.get() : nullptr)
                    racer->GemTriggered(gem);
            }
            break;
        case Kind::Coin:
            // The player's count goes up only when a collectable was found here.
            if (ICollectable* coin = gameObject().GetComponentInChildren<ICollectable>(true)) {
                coin->Collect();
                if (PlayerController* player = PlayerController::Instance()) player->CoinCollect(1);
            }
            break;
    }
}

// Ends the flight without collecting. The trail is only hidden, and StartFollowing shows it again.
void PowerUpMagnetFollower::StopFollowing() {
    isFollowing = false;
    if (engine::GameObject* trail = trailObject.get()) trail->SetActive(false);
}
