#pragma once

#include <vector>

#include "platform/runtime/Ref.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "ui/views/View.h"

namespace engine {
class GameObject;
namespace ui {
class InputField;
class Slider;
class TextLabel;
class Toggle;
}  // namespace ui
}  // namespace engine

// The overlay for staging promotional captures (bots, background, interface, skins). It shows in
// the MARKETING_OPTIONS phase and hides in every other; its controls carry no reactions yet.
class MarketingView : public Trevant::UISystem::View<MarketingView> {
public:
    engine::Ref<engine::GameObject> PanelGo;
    engine::Ref<engine::ui::Slider> BotsAmountSlider;
    engine::Ref<engine::ui::TextLabel> BotsAmountNum;
    engine::Ref<engine::ui::Slider> BotsDensitySlider;
    engine::Ref<engine::ui::TextLabel> BotsDensityNum;
    engine::Ref<engine::GameObject> BackgroundIsColorBtn;
    engine::Ref<engine::GameObject> BackgroundIsColorWrapper;
    engine::Ref<engine::ui::InputField> BackgroundColorInput;
    engine::Ref<engine::GameObject> BackgroundIsSkyboxBtn;
    engine::Ref<engine::ui::Toggle> ShowUiToggle;
    std::vector<engine::Ref<engine::GameObject>> PlayerSkinButtons;
    std::vector<engine::Ref<engine::GameObject>> BotsSkinButtons;

    void OnGamePhaseChanged(GamePhase phase) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::PerInstance<engine::Subscription> _phase;
};
