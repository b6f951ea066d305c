/*
 * Writes a multiplier such as "x3" into the area's label and pulses that label on request. The
 * pulse loops without end, so it lasts until StopHighlight or destruction kills it.
 */
#include "shop/RVMeterAreaController.h"

#include <string>

#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"

void RVMeterAreaController::Init(int multiplier) {
    if (engine::ui::TextLabel* label = _text.get()) label->SetText("x" + std::to_string(multiplier));
}

void RVMeterAreaController::Highlight() {
    engine::ui::TextLabel* label = _text.get();
    if (!label) return;
    // Killed first, so repeated calls don't leave two endless tweens on one label.
    _textAnimation.Kill();
    _textAnimation = engine::tween::Scale(label->transform(), engine::Vector3(1.2f), 0.3f)
                         .SetEase(engine::tween::Ease::InOutSine)
                         .SetLoops(-1, engine::tween::LoopType::Yoyo)
                         .SetId(HighlightTweenId);
}

void RVMeterAreaController::StopHighlight() {
    _textAnimation.Kill();
    // Killing the tween can leave the label at a scale between 1 and 1.2, so it's put back by
    // hand.
    if (engine::ui::TextLabel* label = _text.get()) label->transform().SetLocalScale(engine::Vector3(1.0f));
}
