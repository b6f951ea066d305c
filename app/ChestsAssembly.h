#pragma once

class MainMenuScreen;

// Chests in the scenes: the slot strip on the main menu ("UI") and the chest manager with the
// chest kinds of data/collection/Chests.json ("Game").
namespace ChestsAssembly {

// "UI": the strip under the main menu screen.
void BuildChestStrip(MainMenuScreen& menu);
// "Game": the chest manager, after the saved-data, notification and cup managers it listens to.
void BuildChestManager();

}  // namespace ChestsAssembly
