#pragma once

#include <string>
#include <vector>

#include "platform/json/Json.h"

class PathFollower;
class RidingPickupController;
namespace engine {
class GameObject;
}  // namespace engine

// Designer data of the power-ups, read from data/powerups/: the manager's fields (templates by
// name), the box and gem templates with their riding values, and the effect templates. Templates
// are registered by name in the world's template registry.
namespace PowerUpsData {

// A box or gem riding the course ahead of the player.
struct RidingPickup {
    std::string name;
    // "powerup" (a box) or "gem".
    std::string kind = "powerup";
    float radius = 1.5f;
    float SpawnDistanceFromPlayer = 60.0f;
    float SpawnDistanceFromEachother = 30.0f;
    float PowerupSpeedLessFromPlayer = 3.0f;
    float PowerupMaxAngle = 45.0f;
    // Layers the surface probe hits; every layer when -1.
    int layerMask = -1;

    SD_JSON_RECORD(RidingPickup, name, kind, radius, SpawnDistanceFromPlayer, SpawnDistanceFromEachother,
                   PowerupSpeedLessFromPlayer, PowerupMaxAngle, layerMask)
};

// An effect template: `controller` names the effect component it carries ("freeze", "shock",
// "rocket", "shield", "ghost", "magnet", "wave", "shark", "whirlpool"), or a part the effects make:
// "spark" (a shock spark), "magnetCollider" (the magnet's reach), "visual" (a model; its first
// child "Root" is the part a wave sinks). Each kind reads only its own fields; names are templates.
struct Effect {
    std::string name;
    std::string controller;
    // Ducks: seconds between two ducks of one shot, speeds, lifetime, reach and sway.
    float ShowingDelay = 0.5f;
    float duckStartSpeed = 40.0f;
    float duckMaxSpeed = 80.0f;
    float maxDuration = 6.0f;
    float DistanceAcceleration = 30.0f;
    float sideMovmentSpeed = 2.0f;
    float hitDistance = 1.5f;
    float xPosFactor = 2.0f;
    float yPosFactor = 1.0f;
    float xRotFactor = 50.0f;
    // Freeze: the ice visual on each bot.
    std::string freezeObj;
    // Shock.
    float affectArea = 10.0f;
    float electricSpeedMultiplier = 2.0f;
    std::vector<float> ElectrickLineOffset{0.0f, -1.4f, 0.0f};
    std::string ElectricSparkPrefab;
    // Ghost: the see-through material's shader, the activation effect.
    std::string ghostShader = "Transparent";
    int ghostSortingOrder = 1000;
    std::string ghostActivationFxPrefab;
    // Magnet: its visual and reach; the reach's radius ("magnetCollider").
    std::string magnetVisualPrefab;
    std::string magnetColliderPrefab;
    float radius = 6.0f;
    // Wave: its visual, the boost curve as [time, value] pairs and its strength, the lift.
    std::string waveVisualPrefab;
    std::vector<std::vector<float>> accelerationCurve{{0.0f, 1.0f}, {1.0f, 0.0f}};
    float maxAcceleration = 0.0f;
    float heightAnimInDuration = 1.0f;
    float heightAnimOutDuration = 0.5f;
    float charHeightOffset = 1.7f;
    float waveHeightOffset = 2.1f;
    // Whirlpool.
    float duration = 5.0f;
    float RotationDuration = 1.0f;
    std::string WhirlpoolPrefab;

    SD_JSON_RECORD(Effect, name, controller, ShowingDelay, duckStartSpeed, duckMaxSpeed, maxDuration,
                   DistanceAcceleration, sideMovmentSpeed, hitDistance, xPosFactor, yPosFactor, xRotFactor, freezeObj,
                   affectArea, electricSpeedMultiplier, ElectrickLineOffset, ElectricSparkPrefab, ghostShader,
                   ghostSortingOrder, ghostActivationFxPrefab, magnetVisualPrefab, magnetColliderPrefab, radius,
                   waveVisualPrefab, accelerationCurve, maxAcceleration, heightAnimInDuration, heightAnimOutDuration,
                   charHeightOffset, waveHeightOffset, duration, RotationDuration, WhirlpoolPrefab)
};

struct Templates {
    std::vector<RidingPickup> pickups;
    std::vector<Effect> effects;

    SD_JSON_RECORD(Templates, pickups, effects)
};

// The manager's designer fields.
struct Manager {
    std::vector<float> PowerupSpawnTimerSeconds{8.0f, 14.0f};
    std::string PowerupPrefab;
    // The V1 show list, as PowerUpType values.
    std::vector<int> PowerUpShowConf;
    std::string freezeControllerPrefab, shockControllerPrefab, rocketControllerPrefab, shieldControllerPrefab,
        GhostControllerPrefab, MagnetControllerPrefab, WaveControllerPrefab;
    std::string freezeControllerV2Prefab, shockControllerV2Prefab, rocketControllerV2Prefab,
        shieldControllerV2Prefab, GhostControllerV2Prefab, MagnetControllerV2Prefab, WaveControllerV2Prefab;
    std::string SharkControllerPrefab;

    SD_JSON_RECORD(Manager, PowerupSpawnTimerSeconds, PowerupPrefab, PowerUpShowConf, freezeControllerPrefab,
                   shockControllerPrefab, rocketControllerPrefab, shieldControllerPrefab, GhostControllerPrefab,
                   MagnetControllerPrefab, WaveControllerPrefab, freezeControllerV2Prefab, shockControllerV2Prefab,
                   rocketControllerV2Prefab, shieldControllerV2Prefab, GhostControllerV2Prefab,
                   MagnetControllerV2Prefab, WaveControllerV2Prefab, SharkControllerPrefab)
};

// The race gem manager's designer fields.
struct RaceGems {
    std::string raceGemPrefab;
    std::vector<float> spawnTimeMinMax{10.0f, 25.0f};

    SD_JSON_RECORD(RaceGems, raceGemPrefab, spawnTimeMinMax)
};

Templates LoadTemplates();
Manager LoadManager();
RaceGems LoadRaceGems();
void RegisterTemplates(const Templates& templates);
void RegisterTemplates();

// The parts of a riding pickup's template: the follower, the control carrying the roll, the
// surface part (tagged, with the trigger), its model (when asked for) and its hidden collect effect.
struct RidingRig {
    engine::GameObject* followerObject = nullptr;
    PathFollower* follower = nullptr;
    engine::GameObject* control = nullptr;
    engine::GameObject* surface = nullptr;
    engine::GameObject* model = nullptr;
    engine::GameObject* collectFX = nullptr;
};
RidingRig BuildRidingRig(engine::GameObject& root, const RidingPickup& data, const std::string& tag, bool withModel);
// The rider's parts and riding values from the rig and its data.
void SetUpRider(RidingPickupController& pickup, const RidingRig& rig, const RidingPickup& data);

}  // namespace PowerUpsData
