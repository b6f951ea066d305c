#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "screens/MapElementState.h"

namespace engine::ui {
class Image;
class Slider;
class TextLabel;
}  // namespace engine::ui

// One world on the world map: name, icon, progress and the parts that show its state.
class EnvironmentMapElement : public engine::Component {
public:
    engine::Ref<engine::ui::Slider> m_Slider;
    engine::Ref<engine::ui::TextLabel> m_MapName;
    engine::Ref<engine::ui::Image> m_MapIcon;
    engine::Ref<engine::GameObject> m_InactiveIndicator;
    engine::Ref<engine::GameObject> m_Checkmark;
    engine::Ref<engine::GameObject> m_CloudMask;
    engine::Ref<engine::ui::TextLabel> m_ComingSoonTxt;
    engine::Ref<engine::ui::Image> m_ActiveOutline;

    MapElementState State() const { return _state; }

    void Init();
    void SetMapTo(MapElementState state);
    void Slider(float val);

private:
    MapElementState _state = MapElementState::COMING_SOON;
};
