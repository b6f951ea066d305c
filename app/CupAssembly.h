#pragma once

namespace engine {
class GameObject;
class World;
}
class CupHUD;
class WorldwideLeaderboardScreen;
class InGameScreen;
class PreRunScreen;
class ReviveScreen;

#include <string>
#include <string_view>

#include "core/records/VectorJson.h"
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

// The dot, cup entry and roulette tile templates.
void RegisterTemplates(engine::World& world);
void BuildCupManagers();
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
