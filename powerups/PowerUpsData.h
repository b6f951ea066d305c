#pragma once

#include <string>
#include <vector>

#include "platform/json/Json.h"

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

// An effect template: `controller` names the effect component it carries.
struct Effect {
    std::string name;
    std::string controller;
    // Seconds between two ducks of one shot (ducks only).
    float ShowingDelay = 0.2f;

    SD_JSON_RECORD(Effect, name, controller, ShowingDelay)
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

}  // namespace PowerUpsData
