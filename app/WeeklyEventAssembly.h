#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

class MainMenuScreen;

namespace Trevant::Features::EliminationRace {
class EliminationRaceScreen;
}  // namespace Trevant::Features::EliminationRace

// The weekend event's views: its leaderboard screen with five rows and the progressive bar, the
// start, info, claim and collect-score popups, the race's star count and the round screen's panel,
// and the star the flights copy.
namespace WeeklyEventAssembly {

// With the scenes' templates: "WeeklyEventStar".
void RegisterTemplates(engine::World& world);
// In the "UI" scene, after the main menu (the collect-score stars land on its event button) and
// before the weekly manager's first frame (the screen binds its rows when the manager starts).
void BuildWeeklyEventUi(engine::GameObject& uiRoot, MainMenuScreen& menu);
// The round screen's weekend-event panel and the race's star count, under `parent` (its score group).
void BuildRoundPanel(engine::GameObject& parent, Trevant::Features::EliminationRace::EliminationRaceScreen& screen);

}  // namespace WeeklyEventAssembly
