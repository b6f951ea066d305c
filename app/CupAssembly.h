#pragma once

namespace engine {
class GameObject;
}
class InGameScreen;
class PreRunScreen;
class ReviveScreen;

// The cup career's part of the scenes: its managers in "Game" (the cups from the designer's cup
// configuration, the roulette's flags, the elimination rounds with their finish scenery, the coin
// groups) and the round's screen in "UI".
namespace CupAssembly {

void BuildCupManagers();
void BuildRoundScreen(engine::GameObject& uiRoot);
// The qualified counter shared by the race screens and the pre-race grid of the round's field.
void BuildRoundWidgets(engine::GameObject& uiRoot, PreRunScreen& preRun, InGameScreen& inGame, ReviveScreen& revive);

}  // namespace CupAssembly
