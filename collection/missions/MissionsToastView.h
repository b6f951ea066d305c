#pragma once

#include <functional>

#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "ui/views/UIView.h"

namespace engine::ui {
class Image;
class TextLabel;
}  // namespace engine::ui

namespace Trevant::Features::Missions {

class MissionsData;

// The toast of one completed mission, dropping in from the top of the screen.
class MissionsToastView : public Trevant::UISystem::UIView {
public:
    engine::Ref<engine::ui::Image> _topGrayBackGround;
    engine::Ref<engine::ui::TextLabel> _titleText;
    engine::Ref<engine::ui::TextLabel> _progressText;
    engine::Ref<engine::GameObject> _completeIcon;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Image> _fillBar;
    float _showDuration = 1.5f;
    engine::Vector2 _inPosition{0.0f, -120.0f};
    engine::Vector2 _outPosition{0.0f, 240.0f};

    // Shows the mission for a while and calls `callback` once the toast has gone.
    void Show(MissionsData& mission, std::function<void()> callback);
    void UpdateView(MissionsData& mission);
    void SetBackGroundVisibility(float alpha);

    // A toast is on its way in, shown or on its way out.
    bool IsShowing() const { return showing; }

protected:
    void Start() override;

private:
    void MoveTo(engine::Vector2 position);

    bool showing = false;
};

}  // namespace Trevant::Features::Missions
