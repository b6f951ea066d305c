/*
 * Drops a view vertically from the out marker to the in marker and takes it back up. The hold and
 * the way up are built in one place, used as the tail of an opening with a ShowDuration and as the
 * whole of a closing. CallBack is attached to the last move of the sequence built, leaving the
 * sequence's own completion to UIView.
 */
#include "ui/transitions/UITopPopUpTransition.h"

#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "ui/views/UIView.h"

namespace Trevant::UISystem::Transitions {
namespace {

engine::Vector3 PositionOf(const engine::Ref<engine::ui::RectTransform>& rect) {
    // A missing marker counts as the origin.
    return rect ? rect->transform().position() : engine::Vector3(0.0f);
}

}  // namespace

// Sets neither alpha nor position, so the move starts from wherever the view is after the hold.
// Only the length of the move is multiplied by the time scale: at 0.5, a Duration of 0.3 s becomes
// 0.15 s, while ShowDuration is used as given.
engine::tween::Sequence UITopPopUpTransition::BuildOut(UIView& view, const UITopPopUpTransitionParams& params) const {
    engine::tween::Sequence sequence = engine::tween::Sequence::Create();
    sequence.AppendInterval(params.ShowDuration);
    engine::tween::Tween move =
        engine::tween::MoveY(view.transform(), PositionOf(params.OutPosition).y, Duration * engine::Time::timeScale())
            .SetEase(EaseType);
    // On the last step, not the sequence: the view claims the sequence's own completion.
    if (params.CallBack) move.OnComplete(params.CallBack);
    sequence.Append(move);
    return sequence;
}

engine::tween::Sequence UITopPopUpTransition::InTransitionSequence(UIView& view,
                                                                   const UITransitionParamsPtr& transitionParams) {
    const auto* params = ParamsAs<UITopPopUpTransitionParams>(transitionParams);
    // With wrong parameters no sequence is built and CallBack is not attached to anything.
    if (!params) return {};
    if (engine::ui::CanvasGroup* group = view.CanvasGroup()) group->SetAlpha(1.0f);
    // Takes x and z from the out marker as well; the moves afterwards change only y.
    view.transform().SetPosition(PositionOf(params->OutPosition));
    engine::tween::Tween drop =
        engine::tween::MoveY(view.transform(), PositionOf(params->InPosition).y, Duration * engine::Time::timeScale())
            .SetEase(EaseType)
            .SetDelay(StartDelay);
    engine::tween::Sequence sequence = engine::tween::Sequence::Create();
    // Each branch attaches CallBack to one move, the way up here or the drop below, so an opening
    // that plays to its end runs it once.
    if (params->ShowDuration != 0.0f) {
        sequence.Append(drop);
        sequence.Append(BuildOut(view, *params));
    } else {
        if (params->CallBack) drop.OnComplete(params->CallBack);
        sequence.Append(drop);
    }
    return sequence;
}

engine::tween::Sequence UITopPopUpTransition::OutTransitionSequence(UIView& view,
                                                                    const UITransitionParamsPtr& transitionParams) {
    const auto* params = ParamsAs<UITopPopUpTransitionParams>(transitionParams);
    if (!params) return {};
    return BuildOut(view, *params);
}

}  // namespace Trevant::UISystem::Transitions
