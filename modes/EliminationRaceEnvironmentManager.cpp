#include "modes/EliminationRaceEnvironmentManager.h"

#include "modes/EliminationRaceScreen.h"
#include "ui/UIManager.h"

namespace Trevant::Features::EliminationRace {

void EliminationRaceEnvironmentManager::Show(int mainPlayerPosition) {
    (void)mainPlayerPosition;
    _showing = true;
    if (auto* ui = Trevant::UISystem::UIManager::Instance())
        if (auto* screen = ui->GetScreen<EliminationRaceScreen>()) screen->ShowScoreAndButtons(true);
}

}  // namespace Trevant::Features::EliminationRace
