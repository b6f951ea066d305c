/*
 * Builds the popup's opening and closing from one routine, where a flag picks the scale target,
 * the ease and the fade target. Scale and fade run side by side for Duration.
 */
#include "ui/transitions/UIPopupTransition.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/UiTweens.h"
#include "ui/views/UIPopup.h"

namespace Trevant::UISystem::Transitions {

engine::tween::Sequence UIPopupTransition::Build(UIView& view, bool in) const {
    auto* popup = dynamic_cast<UIPopup*>(&view);
    if (!popup) {
        engine::Log::Warning("View " + view.gameObject().name() + " is not a UIPopup");
        // An inactive sequence makes UIView finish the open or close immediately.
        return {};
    }
    engine::tween::Sequence sequence = engine::tween::Sequence::Create();
    if (popup->Popup) {
        engine::Transform& panel = popup->Popup->transform();
        // Only opening resets the scale; closing shrinks from whatever scale the panel has, so a
        // popup closed halfway through its opening does not jump to full size first.
        if (in) panel.SetLocalScale(engine::Vector3(0.0f));
        sequence.Append(engine::tween::Scale(panel, in ? 1.0f : 0.0f, Duration)
                            .SetEase(in ? engine::tween::Ease::OutBack : engine::tween::Ease::InSine));
    } else {
        // Without a panel, an interval of the same length keeps the timing and gives the fade a
        // step to join.
        sequence.AppendInterval(Duration);
    }
    // The starting alpha is not set here: an opening fades from the 0 that UIView::Open wrote, a
    // closing from the current alpha.
    if (engine::ui::CanvasGroup* group = view.CanvasGroup())
        sequence.Join(engine::ui::TweenFade(*group, in ? 1.0f : 0.0f, Duration));
    return sequence;
}

engine::tween::Sequence UIPopupTransition::InTransitionSequence(UIView& view, const UITransitionParamsPtr&) {
    return Build(view, true);
}

engine::tween::Sequence UIPopupTransition::OutTransitionSequence(UIView& view, const UITransitionParamsPtr&) {
    return Build(view, false);
}

}  // namespace Trevant::UISystem::Transitions
