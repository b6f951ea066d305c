#include "powerups/PowerUpsData.h"

#include "core/utils/DataFile.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TemplateRegistry.h"
#include "platform/runtime/Transform.h"
#include "platform/spline/SplineFollower.h"
#include "powerups/PowerupController.h"
#include "powerups/RaceGemController.h"
#include "powerups/effects/ElectricPowerupController.h"
#include "powerups/effects/FreezeController.h"
#include "powerups/effects/PowerUpGhostController.h"
#include "powerups/effects/PowerUpMagnetController.h"
#include "powerups/effects/PowerUpSharkController.h"
#include "powerups/effects/PowerUpWaveController.h"
#include "powerups/effects/RocketController.h"
#include "powerups/effects/ShieldController.h"
#include "racers/PathFollower.h"

namespace PowerUpsData {

namespace {

constexpr std::string_view TemplatesFile = "powerups/Templates.json";
constexpr std::string_view ManagerFile = "powerups/PowerUpsManager.json";
constexpr std::string_view RaceGemsFile = "powerups/RaceGemManager.json";

// root: the controller; "Follower": the spline and path followers; "Control": the rolled carrier
// with "Surface" (the touched, tagged trigger and the model) under it.
void BuildRidingPickup(engine::GameObject& root, const RidingPickup& data) {
    using engine::GameObject;
    auto makeChild = [](const char* name, engine::Transform& parent) -> GameObject& {
        return GameObject::Create(name, &parent);
    };
    GameObject& followerGo = makeChild("Follower", root.transform());
    followerGo.AddComponent<engine::spline::SplineFollower>();
    auto& follower = followerGo.AddComponent<PathFollower>();
    GameObject& control = makeChild("Control", root.transform());
    GameObject& surface = makeChild("Surface", control.transform());
    surface.SetTag(data.kind == "gem" ? "gem" : "powerup");
    auto& trigger = surface.AddComponent<engine::physics::SphereCollider>();
    trigger.SetRadius(data.radius);
    trigger.SetIsTrigger(true);
    GameObject& model = makeChild("Model", surface.transform());

    auto setUp = [&](RidingPickupController& pickup) {
        pickup.pathFollower = &follower;
        pickup.SplineFollowerGO = &followerGo.transform();
        pickup.ControlGO = &control.transform();
        pickup.SpawnDistanceFromPlayer = data.SpawnDistanceFromPlayer;
        pickup.SpawnDistanceFromEachother = data.SpawnDistanceFromEachother;
        pickup.PowerupSpeedLessFromPlayer = data.PowerupSpeedLessFromPlayer;
        pickup.PowerupMaxAngle = data.PowerupMaxAngle;
        pickup.layerMask = data.layerMask;
    };
    if (data.kind == "gem") {
        auto& gem = root.AddComponent<RaceGemController>();
        setUp(gem);
        gem.PowerupContainer = &surface.transform();
        gem.visualObject = &model;
        GameObject& fx = makeChild("CollectFX", surface.transform());
        fx.SetActive(false);
        gem.collectFX = &fx;
    } else {
        auto& box = root.AddComponent<PowerupController>();
        setUp(box);
        box.PowerupVisual = &surface.transform();
        GameObject& fx = makeChild("CollectFX", surface.transform());
        fx.SetActive(false);
        box.PowerUpCollectFX = &fx;
    }
}

void BuildEffect(engine::GameObject& root, const Effect& data) {
    const std::string& c = data.controller;
    if (c == "freeze") {
        root.AddComponent<FreezeController>();
    } else if (c == "shock") {
        root.AddComponent<ElectricPowerupController>();
    } else if (c == "rocket") {
        root.AddComponent<RocketController>().ShowingDelay = data.ShowingDelay;
    } else if (c == "shield") {
        root.AddComponent<ShieldController>();
    } else if (c == "ghost") {
        root.AddComponent<PowerUpGhostController>();
    } else if (c == "magnet") {
        root.AddComponent<PowerUpMagnetController>();
    } else if (c == "wave") {
        root.AddComponent<PowerUpWaveController>();
    } else if (c == "shark") {
        root.AddComponent<PowerUpSharkController>();
    } else {
        engine::Log::Warning("PowerUps: effect " + data.name + " names an unknown controller \"" + c +
                             "\"; it does nothing.");
    }
}

}  // namespace

using Trevant::Common::Utils::LoadDataFile;

Templates LoadTemplates() { return LoadDataFile<Templates>("PowerUpTemplates", TemplatesFile); }
Manager LoadManager() { return LoadDataFile<Manager>("PowerUpsManager", ManagerFile); }
RaceGems LoadRaceGems() { return LoadDataFile<RaceGems>("RaceGemManager", RaceGemsFile); }

void RegisterTemplates(const Templates& templates) {
    engine::TemplateRegistry& registry = engine::TemplateRegistry::Current();
    for (const RidingPickup& pickup : templates.pickups)
        registry.Register(pickup.name, [pickup](engine::GameObject& root) { BuildRidingPickup(root, pickup); });
    for (const Effect& effect : templates.effects)
        registry.Register(effect.name, [effect](engine::GameObject& root) { BuildEffect(root, effect); });
}

void RegisterTemplates() { RegisterTemplates(LoadTemplates()); }

}  // namespace PowerUpsData
