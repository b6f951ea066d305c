#pragma once

// Endless mode in the "Game" scene: its manager with the designer data of
// data/modes/EndlessMode.json, wired to the level manager as the endless generator, and the
// templates of its ground plane and chaser.
class InGameScreen;
class ReviveScreen;
namespace engine {
class GameObject;
}  // namespace engine

namespace EndlessAssembly {

// In "UI": the endless texts on the race and revive screens, and the endless leaderboard screen
// with its board, count-up and buttons.
void BuildEndlessScreens(engine::GameObject& uiRoot, InGameScreen& inGame, ReviveScreen& revive);

// After the race is built: the level manager and the race's game-over floor are in place.
void BuildEndlessMode();

}  // namespace EndlessAssembly
