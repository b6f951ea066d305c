/*
 * Moves tab screens sideways, with the direction taken from the previous and next tab indexes.
 * Opening and closing use the same sign, so with equal parameters both screens travel the same way
 * and keep one screen width between them. For example, with the centre at x 540, a width of 1080
 * and tabs 1 to 2, the new screen goes from 1620 to 540 and the old one from 540 to -540.
 */
#include "ui/transitions/UISlideTransition.h"

#include "platform/input/Screen.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "ui/UIManager.h"

namespace Trevant::UISystem::Transitions {
namespace {

// Falls back to the origin when there is no manager.
engine::Vector3 Centre() {
    UIManager* manager = UIManager::Instance();
    return manager ? manager->transform().position() : engine::Vector3(0.0f);
}

// Equal indexes give 0: the entering screen then starts at the centre and its tween covers no
// distance, but still takes Duration.
float Direction(const UISlideTransitionParams& params) {
    if (params.PrevIndex < params.NextIndex) return 1.0f;
    if (params.NextIndex < params.PrevIndex) return -1.0f;
    return 0.0f;
}

void SetAlpha(UIView& view, float alpha) {
    if (engine::ui::CanvasGroup* group = view.CanvasGroup()) group->SetAlpha(alpha);
}

}  // namespace

engine::tween::Sequence UISlideTransition::InTransitionSequence(UIView& view, const UITransitionParamsPtr& transitionParams) {
    const auto* params = ParamsAs<UISlideTransitionParams>(transitionParams);
    if (!params) return {};
    SetAlpha(view, 1.0f);
    const engine::Vector3 centre = Centre();
    engine::tween::Sequence sequence = engine::tween::Sequence::Create();
    // Has to be tested before Direction is used, since -1 to tab 0 would count as a move to a
    // higher index and slide in. The interval keeps this open as long as a normal slide.
    if (params->PrevIndex == -1) {
        view.transform().SetPosition(centre);
        sequence.AppendInterval(Duration);
        return sequence;
    }
    const float width = static_cast<float>(engine::input::Screen::width());
    view.transform().SetPosition(centre + engine::Vector3(Direction(*params) * width, 0.0f, 0.0f));
    sequence.Append(engine::tween::MoveX(view.transform(), centre.x, Duration).SetEase(EaseType));
    return sequence;
}

engine::tween::Sequence UISlideTransition::OutTransitionSequence(UIView& view, const UITransitionParamsPtr& transitionParams) {
    const auto* params = ParamsAs<UISlideTransitionParams>(transitionParams);
    if (!params) return {};
    SetAlpha(view, 1.0f);
    const float width = static_cast<float>(engine::input::Screen::width());
    const engine::Vector3 end = Centre() - engine::Vector3(Direction(*params) * width, 0.0f, 0.0f);
    engine::tween::Sequence sequence = engine::tween::Sequence::Create();
    // With NextIndex 0 the direction is 1, so the view jumps one width to the left of the centre,
    // and Closed still waits for Duration.
    if (params->PrevIndex == -1) {
        view.transform().SetPosition(end);
        sequence.AppendInterval(Duration);
        return sequence;
    }
    // No start position is set, so a close that interrupts a slide-in carries on from where the
    // view is.
    sequence.Append(engine::tween::MoveX(view.transform(), end.x, Duration).SetEase(EaseType));
    return sequence;
}

}  // namespace Trevant::UISystem::Transitions
