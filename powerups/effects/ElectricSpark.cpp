/*
 * Moves one spark along the course, draws its trail and shocks the bots it has passed. Set starts
 * a follower at the shooter's distance and registers the spark for the end of the shock; each
 * follower update then moves the spark and tests the roster copied in Set. DisableSpark ends it,
 * and OnDestroy removes the detached follower.
 */
#include "powerups/effects/ElectricSpark.h"

#include <algorithm>

#include "core/audio/SoundEffect.h"
#include "platform/render/LineRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "race/BotController.h"
#include "race/BotManager.h"
#include "racers/BotCharController.h"
#include "racers/CharController.h"
#include "racers/CharRigidController.h"
#include "racers/CharsIteractionManager.h"
#include "racers/PathFollower.h"

namespace {
float DistanceOf(const Controller::CharController& racer) {
    const PathFollower* follower = racer.GetPathFollower();
    return follower ? follower->FollowerDistancePassed : 0.0f;
}
}  // namespace

// The settings are a raw pointer into the controller, so they are handed out just while the
// reference to that controller still holds; callers must check for null.
ElectricPowerupController::SettingsClass* ElectricSpark::Settings() const {
    return settingsOwner ? currentSettings : nullptr;
}

float ElectricSpark::charFollowerCurentDistance() const {
    const Controller::CharController* shooter = currentCharController.get();
    return shooter ? DistanceOf(*shooter) : 0.0f;
}

void ElectricSpark::Set(bool isForward, Controller::CharController* charController,
                        ElectricPowerupController::SettingsClass& settings) {
    currentCharController = charController;
    currentSettings = &settings;
    settingsOwner = settings.owner;
    direction = isForward ? 1 : -1;
    if (engine::render::LineRenderer* line = lineRenderer.get()) line->SetPositionCount(0);

    if (PathFollower* follower = pathFollower.get(); follower && charController) {
        // The spark takes its position from the follower in FollowerUpdate. As a child, the
        // follower would be dragged along by that move.
        follower->transform().SetParent(nullptr, true);
        follower->SetFollowerUpdateCallback([this] { FollowerUpdate(); });
        follower->InitFollower();
        follower->SetFollowOffsetDistance(DistanceOf(*charController));
        const float speed = charController->followSpeed * settings.electricSpeedMultiplier;
        // The sign gives the way: a shooter at speed 10 with multiplier 2 sends one spark at 20
        // and the other at -20.
        follower->SetSpeed(isForward ? speed : -speed);
        follower->StartFollow();
    }
    settings.OnDisable.Add(this, &ElectricSpark::DisableSpark);
    botControllersArray.clear();
    // The copy holds references, so a bot that goes away later reads as null and is skipped.
    if (const BotManager* bots = BotManager::Instance())
        botControllersArray.assign(bots->Bots().begin(), bots->Bots().end());
}

void ElectricSpark::FollowerUpdate() {
    PathFollower* follower = pathFollower.get();
    ElectricPowerupController::SettingsClass* settings = Settings();
    if (!follower || !settings) return;
    const engine::Vector3 at = follower->transform().position() + settings->ElectrickLineOffset;
    transform().SetPosition(at);
    if (engine::render::LineRenderer* line = lineRenderer.get()) line->AddPosition(at);

    const float d = follower->FollowerDistancePassed;
    const float r = charFollowerCurentDistance();
    // The trail is already extended by now, so a spark out of reach still draws but hits nobody.
    if (std::abs(d - r) > settings->affectArea) return;
    const float low = std::min(d, r);
    const float high = std::max(d, r);
    for (const auto& bot : botControllersArray) {
        const BotController* live = bot.get();
        Controller::CharController* racer = live ? live->characterController.get() : nullptr;
        if (!racer || !racer->IsOnWater()) continue;
        // With the shooter at 100, the spark at 108 and an area of 10, a bot at 104 is hit, while
        // bots at 100 or 108 are not. The strict test also leaves out a shooter that is on the
        // roster itself, and finds nobody while spark and shooter are level.
        const float b = DistanceOf(*racer);
        // Strictly between the spark and the shooter.
        if (!(b > low && b < high)) continue;
        Controller::CharRigidController* body = racer->GetCharRigidController();
        if (!body) continue;
        if (CharsIteractionManager* contacts = CharsIteractionManager::Instance()) contacts->ElectricBotCollided(*body);
        if (SoundEffect* sound = SoundEffect::Instance()) sound->PLayeElectrocutedEnemy();
        body->SetElectricVFX(true);
        if (ElectricPowerupController* owner = settingsOwner.get()) owner->AddElectrifiedBot(*body);
    }
}

void ElectricSpark::DisableSpark() {
    // The callback is taken off while the settings can still be reached; if their controller is
    // gone, there is no event left to leave.
    if (ElectricPowerupController::SettingsClass* settings = Settings())
        settings->OnDisable.Remove(this, &ElectricSpark::DisableSpark);
    // A follower update that still comes after this finds no settings and returns.
    currentSettings = nullptr;
    engine::Object::Destroy(gameObject());
}

void ElectricSpark::OnDestroy() {
    // The follower was detached from the spark; it goes with it.
    PathFollower* follower = pathFollower.get();
    // A follower still under the spark goes with its parent; one that Set detached must be
    // destroyed here.
    if (follower && follower->transform().parent() != &transform()) {
        follower->StopFollow();
        engine::Object::Destroy(follower->gameObject());
    }
}
