#pragma once

// Endless mode in the "Game" scene: its manager with the designer data of
// data/modes/EndlessMode.json, wired to the level manager as the endless generator, and the
// templates of its ground plane and chaser.
namespace EndlessAssembly {

// After the race is built: the level manager and the race's game-over floor are in place.
void BuildEndlessMode();

}  // namespace EndlessAssembly
