#pragma once

namespace engine {
class GameObject;
}
class MainMenuScreen;

// The league ladder's part of the scenes: in "UI" the leagues screen, the league-up popup, the
// floating XP widget and the main menu's widget; in "Game" the manager with its designer data and
// the tower scene it plays steps out on.
namespace LeaguesAssembly {

void BuildLeaguesUi(engine::GameObject& uiRoot);
void BuildMenuWidget(MainMenuScreen& menu);
// After the wallet, whose XP it follows.
void BuildLeaguesManager();

}  // namespace LeaguesAssembly
