/*
 * Redraws the count and its title on each update, and returns to zero on the main menu event.
 */
#include "modes/RemainPopUp.h"

#include <string>

#include "core/EventBus.h"
#include "modes/EliminationRaceManager.h"
#include "modes/QualificationPopUp.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/TextLabel.h"

void RemainPopUp::Start() {
    UIView::Start();
    // Show and Hide pass these on, so Start must run before either.
    uISidePopUpTransitionParams = std::make_shared<Trevant::UISystem::Transitions::UISidePopUpTransitionParams>(
        inPosition.get(), outPosition.get());
    _mainMenu.value = EventBus::OnMainMenu->Subscribe([this] { Reset(); });
    eliminationRaceManager = Trevant::Features::EliminationRace::EliminationRaceManager::Instance();
}

void RemainPopUp::UpdateView(int value, int qualifiedTarget) {
    if (engine::ui::TextLabel* count = remainCountText.get()) {
        engine::Transform& t = count->transform();
        // Undoes the scale an unfinished punch left, so quick updates do not add up.
        t.SetLocalScale(engine::Vector3(1.0f));
        count->SetText(std::to_string(value));
        engine::tween::PunchScale(t, engine::Vector3(0.25f), 0.05f, 10, 1.0f);
        // With a target of 10, 11 is red and 10 is already green.
        count->SetFontMaterial(value > qualifiedTarget ? redColorMaterial : greenColorMaterial);
    }
    if (engine::ui::TextLabel* label = remainText.get()) label->SetText(QualificationPopUp::Title(qualifiedTarget));
}
