#pragma once

namespace engine {
class GameObject;
class World;
}
class CupHUD;
namespace Trevant::Features::EliminationRace {
class EliminationRaceEnvironmentManager;
}  // namespace Trevant::Features::EliminationRace
class WorldwideLeaderboardScreen;
class InGameScreen;
class PreRunScreen;
class ReviveScreen;

#include <string>
#include <vector>
#include <string_view>

#include "core/records/VectorJson.h"
#include "core/utils/DataBounds.h"
#include "platform/json/Json.h"
#include "platform/runtime/Math.h"

// The cup career's part of the scenes: its managers in "Game" (the cups from the designer's cup
// configuration, the roulette's flags, the elimination rounds with their finish scenery, the coin
// groups) and the round's screen in "UI".
namespace CupAssembly {

// The look of the cup views, read from data/modes/CupViews.json.
struct CupViewsLayout {
    // The cup screen's share of players; "{[PERCENTAGE]}" stands for the share.
    std::string playersShareText = "Top {[PERCENTAGE]}% of players";
    engine::Vector2 cupViewSize{900.0f, 420.0f};
    float cupViewSpacing = 40.0f;
    engine::Vector2 dotSize{48.0f, 48.0f};
    float dotSpacing = 16.0f;
    engine::Vector2 rouletteTileSize{300.0f, 300.0f};

    SD_JSON_RECORD(CupViewsLayout, playersShareText, cupViewSize, cupViewSpacing, dotSize, dotSpacing, rouletteTileSize)

    static constexpr std::string_view DataFile = "modes/CupViews.json";
    static CupViewsLayout Load();
};

// The round's finish scenery, read from data/modes/EliminationRaceEnvironment.json: a pool of
// numbered spots laid in rows in finish order, the camera above it, the shark fins' loops and the
// sequence's pauses.
struct EliminationSceneryLayout {
    struct Fin {
        int startingPoint = 0;
        float moveDuration = 2.0f;
        // The loop's points, from the scenery's origin.
        std::vector<engine::Vector3> points;

        SD_JSON_RECORD(Fin, startingPoint, moveDuration, points)
    };
    // World position of the scenery.
    engine::Vector3 origin{0.0f};
    // At least as many as the largest qualification target (the player's spot when he qualifies).
    int spotCount = 32;
    int spotsPerRow = 8;
    // Across a row (x) and from row to row (y, laid along z).
    engine::Vector2 spotSpacing{2.5f, 3.0f};
    engine::Vector3 cameraPosition{0.0f, 14.0f, -14.0f};
    // Where the camera goes to look at one spot, from the spot.
    engine::Vector3 spotCameraOffset{0.0f, 3.0f, -5.0f};
    // The name above the racer, from the spot.
    engine::Vector3 nameOffset{0.0f, 1.8f, 0.0f};
    float fakeWaitForQualificationDuration = 0.01f;
    float eliminationDuration = 0.025f;
    std::string qualifiedMaterial = "FloatieQualified";
    std::string eliminatedMaterial = "FloatieEliminated";
    std::string floatieShader = "Standard";
    // The badges of places 1, 2 and 3 (also the round screen's rank sprites).
    std::vector<std::string> rankSprites{"RankFirst", "RankSecond", "RankThird"};
    std::vector<Fin> fins;
    // The round screen's video multiplier meter: its areas from left to right, and its bar's size.
    std::vector<int> rvMeterMultipliers{2, 3, 5, 3, 2};
    engine::Vector2 rvMeterSize{600.0f, 80.0f};

    SD_JSON_RECORD(EliminationSceneryLayout, origin, spotCount, spotsPerRow, spotSpacing, cameraPosition, spotCameraOffset,
                   nameOffset, fakeWaitForQualificationDuration, eliminationDuration, qualifiedMaterial,
                   eliminatedMaterial, floatieShader, rankSprites, fins, rvMeterMultipliers, rvMeterSize)

    static constexpr std::string_view DataFile = "modes/EliminationRaceEnvironment.json";
    static EliminationSceneryLayout Load();
    // Spots are built one by one into the scene: a count past a list's bound refuses the file.
    void CheckBounds(Trevant::Common::Utils::DataBounds& bounds) const;
};

// The dot, cup entry and roulette tile templates.
void RegisterTemplates(engine::World& world);
void BuildCupManagers();
// The finish scenery in "Game", inactive until a round ends.
Trevant::Features::EliminationRace::EliminationRaceEnvironmentManager& BuildFinishScenery(
    const EliminationSceneryLayout& layout);
// The cup screen and the roulette screen in "UI".
void BuildCupScreens(engine::GameObject& uiRoot);
// A cup HUD under `parent`.
CupHUD& BuildCupHud(engine::GameObject& parent);
// The leaderboard widget of the worldwide board on its screen.
void BuildWorldwideLeaderboard(WorldwideLeaderboardScreen& screen);
void BuildRoundScreen(engine::GameObject& uiRoot);
// The qualified counter shared by the race screens and the pre-race grid of the round's field.
void BuildRoundWidgets(engine::GameObject& uiRoot, PreRunScreen& preRun, InGameScreen& inGame, ReviveScreen& revive);

}  // namespace CupAssembly
