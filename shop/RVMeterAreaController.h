#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/TextLabel.h"

// One multiplier area of the video multiplier meter: its label, pulsing while the arrow rests on it.
class RVMeterAreaController : public engine::Component {
public:
    static constexpr const char* HighlightTweenId = "RVMeterAreaHighlight";

    engine::Ref<engine::ui::TextLabel> _text;
    engine::tween::Tween _textAnimation;

    void Init(int multiplier);
    void Highlight();
    void StopHighlight();

protected:
    void OnDestroy() override { _textAnimation.Kill(); }
};
