#pragma once

#include <memory>

#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "ui/transitions/UISidePopUpTransition.h"
#include "ui/views/UIView.h"

namespace engine::render {
class Material;
}  // namespace engine::render
namespace engine::ui {
class RectTransform;
class TextLabel;
}  // namespace engine::ui

namespace Trevant::Features::EliminationRace {
class EliminationRaceManager;
}  // namespace Trevant::Features::EliminationRace

// The remaining-racers counter of the round's screen: how many still float in the finish scenery
// against the target, red while more remain than qualify, green once the target is reached.
class RemainPopUp : public Trevant::UISystem::UIView {
public:
    engine::Ref<engine::ui::RectTransform> inPosition;
    engine::Ref<engine::ui::RectTransform> outPosition;
    engine::Ref<engine::ui::TextLabel> remainCountText;
    engine::Ref<engine::ui::TextLabel> remainText;
    std::shared_ptr<engine::render::Material> greenColorMaterial;
    std::shared_ptr<engine::render::Material> redColorMaterial;
    std::shared_ptr<const Trevant::UISystem::Transitions::UISidePopUpTransitionParams> uISidePopUpTransitionParams;
    engine::Ref<Trevant::Features::EliminationRace::EliminationRaceManager> eliminationRaceManager;

    void Show() { Open(true, uISidePopUpTransitionParams); }
    void Hide() { Close(true, uISidePopUpTransitionParams); }
    void UpdateView(int value, int qualifiedTarget);
    // Shows 0, in green.
    void Reset() { UpdateView(0, 999); }

protected:
    void Start() override;

private:
    engine::PerInstance<engine::Subscription> _mainMenu;
};
