/*
 * Gives the shared button code its jurassic race manager and handles the end of the countdown.
 */
#include "events/JurassicRaceButtonView.h"

#include "events/JurassicRaceManager.h"
#include "platform/ui/TextLabel.h"

namespace Trevant::Features::JurassicRace {

JurassicRaceManager* JurassicRaceButtonView::Jurassic() const {
    return _jurassicRaceManager ? _jurassicRaceManager.get() : JurassicRaceManager::Instance();
}

PoolEventManager* JurassicRaceButtonView::Manager() const { return Jurassic(); }

void JurassicRaceButtonView::SetTimesUp() {
    // Returning before `isEventEnded` is set keeps the expiry pending: the countdown calls again
    // each second until the main menu is current.
    if (!PoolEventManager::MainMenuIsCurrent()) return;
    isEventEnded = true;
    JurassicRaceManager* manager = Jurassic();
    if (!manager) return;
    if (engine::ui::TextLabel* label = _countDownText.get()) label->SetText(manager->TimesUpText());
    manager->SetTimesUp();
}

}  // namespace Trevant::Features::JurassicRace
