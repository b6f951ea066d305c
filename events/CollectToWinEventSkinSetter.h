#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace engine::ui {
class Image;
class TextLabel;
}  // namespace engine::ui

namespace Trevant::Features::CollectToWinEvent {

struct CollectToWinSkin;

// Dresses the event's button and screens in a seasonal skin: title, backgrounds, decorations and
// the current pick-up's icon.
class CollectToWinEventSkinSetter : public engine::Component {
public:
    static constexpr bool Duplicable = false;

    engine::Ref<engine::ui::Image> _buttonIcon;
    // Not dressed: the button keeps its own title.
    engine::Ref<engine::ui::TextLabel> _buttonTitle;
    engine::Ref<engine::ui::TextLabel> _screenTitle;
    engine::Ref<engine::ui::Image> _screenTitleBackground;
    engine::Ref<engine::ui::Image> _screenBackgroung;
    engine::Ref<engine::ui::Image> _screenTopDecoration;
    engine::Ref<engine::ui::Image> _screenBottomDecoration;
    engine::Ref<engine::ui::Image> _screenRequirementIcon;
    engine::Ref<engine::ui::Image> _screenDescriptionIcon;
    engine::Ref<engine::ui::Image> _screenPoolBackground;
    engine::Ref<engine::ui::TextLabel> _rewardScreenTitle;
    // The skin applied last; the manager's configuration outlives the setter's use of it.
    const CollectToWinSkin* currentCollectToWinSkin = nullptr;

    // The skin applied last is left as it is unless forced.
    void SetSkin(const CollectToWinSkin& collectToWinSkin, bool forceChange);
};

}  // namespace Trevant::Features::CollectToWinEvent
