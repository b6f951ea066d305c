#include "events/JurassicRaceButtonView.h"

#include "events/JurassicRaceManager.h"
#include "platform/ui/TextLabel.h"
#include "screens/MainMenuScreen.h"
#include "ui/UIManager.h"

namespace Trevant::Features::JurassicRace {

PoolEventManager* JurassicRaceButtonView::Manager() const {
    return _jurassicRaceManager ? _jurassicRaceManager.get() : JurassicRaceManager::Instance();
}

void JurassicRaceButtonView::SetTimesUp() {
    const auto* ui = Trevant::UISystem::UIManager::Instance();
    if (!ui || !dynamic_cast<const MainMenuScreen*>(ui->CurrentScreen())) return;
    isEventEnded = true;
    auto* manager = _jurassicRaceManager ? _jurassicRaceManager.get() : JurassicRaceManager::Instance();
    if (!manager) return;
    if (engine::ui::TextLabel* label = _countDownText.get()) label->SetText(manager->TimesUpText());
    manager->SetTimesUp();
}

}  // namespace Trevant::Features::JurassicRace
