#pragma once

namespace engine {
class GameObject;
}  // namespace engine
class InGameScreen;
class MainMenuScreen;

// Chests in the scenes: the slot strip on the main menu and the race HUD's key counter ("UI"), the
// chest manager with the chest kinds of data/collection/Chests.json and the chest-room keys with
// data/collection/ChestroomConfig.json and the prizes of ChestRoomChests.json ("Game").
namespace ChestsAssembly {

// "UI": the strip under the main menu screen.
void BuildChestStrip(MainMenuScreen& menu);
// "UI": the chest-room popup with its nine-chest panel, under `root`.
void BuildChestRoomPopup(engine::GameObject& root);
// "UI": the chest-room key counter of the race HUD.
void BuildKeysCounter(InGameScreen& hud);
// "Game": the chest-room keys of the race (their keeper and the race's key rules).
void BuildChestRoom();
// "Game": the chest manager, after the saved-data, notification and cup managers it listens to.
void BuildChestManager();

}  // namespace ChestsAssembly
