/*
 * Both directions share Fade and differ only in the target alpha, 1 or 0; the starting alpha is
 * not set here.
 */
#include "ui/transitions/UIFadeTransition.h"

#include "platform/ui/UiTweens.h"
#include "ui/views/UIView.h"

namespace Trevant::UISystem::Transitions {

engine::tween::Sequence UIFadeTransition::Fade(UIView& view, float alpha) const {
    engine::tween::Sequence sequence = engine::tween::Sequence::Create();
    if (engine::ui::CanvasGroup* group = view.CanvasGroup()) sequence.Append(engine::ui::TweenFade(*group, alpha, Duration));
    else sequence.AppendInterval(Duration);
    return sequence;
}

engine::tween::Sequence UIFadeTransition::InTransitionSequence(UIView& view, const UITransitionParamsPtr&) {
    return Fade(view, 1.0f);
}

engine::tween::Sequence UIFadeTransition::OutTransitionSequence(UIView& view, const UITransitionParamsPtr&) {
    return Fade(view, 0.0f);
}

}  // namespace Trevant::UISystem::Transitions
