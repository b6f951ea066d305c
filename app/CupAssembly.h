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

// The cup career's part of the scenes: its managers in "Game" (the cups from the designer's cup
// configuration, the roulette's flags, the elimination rounds with their finish scenery, the coin
// groups) and the round's screen in "UI".
namespace CupAssembly {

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
