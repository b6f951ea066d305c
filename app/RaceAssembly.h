#pragma once

#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

// Everything a race needs, put together in one place: the race managers and the course generator
// of the "Game" scene, the player and the bot template built from their racer parts, and the race
// screens of the "UI" scene. Later parts (smart bots, power-up effects, ...) add themselves here.
namespace RaceAssembly {

// Designer values of the race set-up (data/race/RaceSetup.json).
struct RaceSetup {
    // Bots of a jurassic race.
    int jurassicBots = 5;
    // Course length while the longer levels are off.
    float sceneLength = 2000.0f;
    // The racer's own follow speed on top of its default speed (the player's comes from
    // PlayerController.json; a bot has none other).
    float playerFollowSpeed = 0.0f;
    float botFollowSpeed = 10.0f;
    // Radius of the racer body's contact sphere.
    float bodyRadius = 0.5f;
    // Heights above the racer's body of a bot's profile label and of the player's emoji.
    float labelHeight = 1.6f;
    float emojiHeight = 1.4f;
    // The race screen's arrow towards the pool: margins as fractions of the screen, and the
    // degrees added to its image's angle.
    struct GuidanceArrow {
        float top = 0.1f;
        float bottom = 0.1f;
        float left = 0.05f;
        float right = 0.05f;
        float rotationOffset = 0.0f;
        SD_JSON_RECORD(GuidanceArrow, top, bottom, left, right, rotationOffset)
    };
    GuidanceArrow guidanceArrow;
    // The "gameOver" floor under the course: a racer falling onto it is out (the player) or
    // revived behind the player (a bot). It lies this far below the lowest point of each generated
    // course; its size is its full width and depth.
    float gameOverFloorDepth = 80.0f;
    float gameOverFloorSize = 20000.0f;
    // Its depth: more than a racer at the air physics' fastest fall moves in a physics step.
    float gameOverFloorThickness = 60.0f;

    SD_JSON_RECORD(RaceSetup, jurassicBots, sceneLength, playerFollowSpeed, botFollowSpeed, bodyRadius,
                   labelHeight, emojiHeight, guidanceArrow, gameOverFloorDepth, gameOverFloorSize,
                   gameOverFloorThickness)

    static constexpr const char* DataFile = "race/RaceSetup.json";
    static RaceSetup Load();
};

// The templates the race instantiates: the smart bot of both generations and both gameplay groups
// ("SmartBot", "SmartBotSliding", "SmartBotV4", "SmartBotV4Sliding").
void RegisterTemplates(engine::World& world);
// The race screens under the UI root: pre-run countdown, race HUD, revive offer, worldwide
// leaderboard and level end.
void BuildRaceScreens(engine::GameObject& uiRoot);
// The race managers, course generator and player of the "Game" scene; the conductor comes last,
// so the race is laid out behind the main menu once every part is in place.
void BuildRace(engine::World& world);

}  // namespace RaceAssembly
