/*
 * Plays a circular wipe over a view by tweening one float and passing each value to the
 * CircularTransition held in the parameters. Both directions make the view opaque, put the wipe at
 * its start value and return a sequence for UIView to link and complete. Null or foreign
 * parameters give an empty sequence, so the view opens or closes at once.
 */
#include "ui/transitions/UILoadingTransition.h"

#include "platform/tween/Tweens.h"
#include "ui/views/UIView.h"

namespace Trevant::UISystem::Transitions {
namespace {

// The lambda captures its own Ref rather than the caller's reference, which may be gone when the
// tween runs. A null wipe still yields a tween of the full duration, so the timing stays the same.
engine::tween::Tween Wipe(const engine::Ref<CircularTransition>& wipe, float from, float to, float duration) {
    return engine::tween::Virtual<float>(from, to, duration, [wipe](const float& value) {
        if (wipe) wipe->SetValue(value);
    });
}

}  // namespace

engine::tween::Sequence UILoadingTransition::InTransitionSequence(UIView& view,
                                                                  const UITransitionParamsPtr& transitionParams) {
    const auto* params = ParamsAs<UILoadingTransitionParams>(transitionParams);
    if (!params) return {};
    // UIView::Open has just set alpha to 0; without this the cover would stay invisible until
    // OnOpened.
    if (engine::ui::CanvasGroup* group = view.CanvasGroup()) group->SetAlpha(1.0f);
    if (params->Transition) params->Transition->SetValue(1.0f);
    const float duration = params->InTransition ? Duration : 0.0f;
    engine::tween::Sequence sequence = engine::tween::Sequence::Create();
    sequence.Append(Wipe(params->Transition, 1.0f, 0.0f, duration));
    sequence.SetEase(engine::tween::Ease::OutSine);
    return sequence;
}

engine::tween::Sequence UILoadingTransition::OutTransitionSequence(UIView& view,
                                                                   const UITransitionParamsPtr& transitionParams) {
    const auto* params = ParamsAs<UILoadingTransitionParams>(transitionParams);
    if (!params) return {};
    if (engine::ui::CanvasGroup* group = view.CanvasGroup()) group->SetAlpha(1.0f);
    // Set before the pause, because the tween that writes this value starts only after it.
    if (params->Transition) params->Transition->SetValue(0.0f);
    const float duration = params->OutTransition ? Duration : 0.0f;
    engine::tween::Sequence sequence = engine::tween::Sequence::Create();
    // The pause is kept when OutTransition is false: with the default Duration the steps last 0.1
    // + 0.3 s with the wipe and 0.1 s without.
    sequence.AppendInterval(UncoverPause);
    sequence.Append(Wipe(params->Transition, 0.0f, 1.0f, duration));
    sequence.SetEase(engine::tween::Ease::InSine);
    return sequence;
}

}  // namespace Trevant::UISystem::Transitions
