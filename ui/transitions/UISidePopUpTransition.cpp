/*
 * Slides a view horizontally between two marker rectangles. Opening snaps it to the out marker and
 * moves it in, with an optional hold and return in the same sequence; closing snaps it to the in
 * marker, waits and moves it out. UIView reports the end of either only when the whole sequence
 * completes.
 */
#include "ui/transitions/UISidePopUpTransition.h"

#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "ui/views/UIView.h"

namespace Trevant::UISystem::Transitions {
namespace {

// A missing rectangle stands at the origin.
engine::Vector3 PositionOf(const engine::Ref<engine::ui::RectTransform>& rect) {
    return rect ? rect->transform().position() : engine::Vector3(0.0f);
}

}  // namespace

engine::tween::Sequence UISidePopUpTransition::InTransitionSequence(UIView& view,
                                                                    const UITransitionParamsPtr& transitionParams) {
    const auto* params = ParamsAs<UISidePopUpTransitionParams>(transitionParams);
    if (!params) return {};
    // Undoes the alpha 0 set by UIView::Open, since no fade is part of this sequence.
    if (engine::ui::CanvasGroup* group = view.CanvasGroup()) group->SetAlpha(1.0f);
    const engine::Vector3 in = PositionOf(params->InPosition);
    const engine::Vector3 out = PositionOf(params->OutPosition);
    // Sets all three axes, while the tweens change x alone: the view keeps the out marker's y and
    // z throughout, and those of the in marker play no part in opening.
    view.transform().SetPosition(out);
    engine::tween::Sequence sequence = engine::tween::Sequence::Create();
    sequence.Append(engine::tween::MoveX(view.transform(), in.x, Duration).SetEase(EaseType).SetDelay(StartDelay));
    // With the defaults the steps take 0.5 s delay, 0.3 s in, 2.5 s hold and 0.3 s back, so Opened
    // is raised after about 3.6 s. With ShowDuration 0 the view stays at the in marker and Opened
    // comes after about 0.8 s.
    if (ShowDuration != 0.0f) {
        sequence.AppendInterval(ShowDuration);
        sequence.Append(engine::tween::MoveX(view.transform(), out.x, Duration).SetEase(EaseType));
    }
    return sequence;
}

engine::tween::Sequence UISidePopUpTransition::OutTransitionSequence(UIView& view,
                                                                     const UITransitionParamsPtr& transitionParams) {
    const auto* params = ParamsAs<UISidePopUpTransitionParams>(transitionParams);
    if (!params) return {};
    if (engine::ui::CanvasGroup* group = view.CanvasGroup()) group->SetAlpha(1.0f);
    // Closing starts from the in marker wherever the view stood before, and takes y and z from it.
    view.transform().SetPosition(PositionOf(params->InPosition));
    engine::tween::Sequence sequence = engine::tween::Sequence::Create();
    sequence.Append(engine::tween::MoveX(view.transform(), PositionOf(params->OutPosition).x, Duration).SetEase(EaseType));
    sequence.SetDelay(ShowDuration);
    return sequence;
}

}  // namespace Trevant::UISystem::Transitions
