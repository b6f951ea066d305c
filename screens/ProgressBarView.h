#pragma once

#include <functional>

#include "platform/runtime/Ref.h"
#include "ui/views/UIView.h"

namespace Controller {
class CharController;
}
namespace engine::ui {
class Image;
class RectTransform;
class TextLabel;
}  // namespace engine::ui
class Indicator;

// The course progress bar with the player's marker and the leading bot's marker; also the revive
// screen's distance bar and the power-up countdown bar.
class ProgressBarView : public Trevant::UISystem::UIView {
public:
    bool showFirstBot = true;
    engine::Ref<engine::ui::TextLabel> levelText;
    engine::Ref<engine::ui::Image> fillBar;
    // Its width is the length of the bar.
    engine::Ref<engine::ui::RectTransform> progressBarGroup;
    engine::Ref<Indicator> playerIndicator;
    engine::Ref<Indicator> aiIndicator;
    bool _Initialised = false;

    void Initialize();
    // Fills from startValue to endValue (0..1) over duration, then calls callBack; with duration
    // 0 the fill is set at once and callBack is not called.
    void SetProgress(std::function<void()> callBack, float startValue, float endValue, float duration, bool kill);
    void UpdateLevelText();
    // The bot leading the race list, or null.
    Controller::CharController* GetFirstBotInRace();
    // Stops the fill tweens.
    void Kill();
    // Stops the fill tweens and empties the bar.
    void Reset();
};
