/*
 * Builds the reveal as one sequence: move, turn and scale, then a closing step of shakeDuration.
 * The card is put at the start rect at once, while the sequence is being built, not when it plays.
 */
#include "ui/transitions/UICardRevealTransition.h"

#include <stdexcept>

#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/UiTweens.h"

namespace Trevant::UISystem::Transitions {

engine::tween::Sequence UICardRevealTransition::InTransitionSequence(UIView&,
                                                                     const UITransitionParamsPtr& transitionParams) {
    const auto* params = ParamsAs<UICardTransitionParams>(transitionParams);
    // A missing rect gives an empty sequence and leaves the card untouched, because this check
    // precedes the first change to it.
    if (!params || !params->ThisRect || !params->StartRect || !params->EndRect) {
        if (params) LogWrongParams();
        return {};
    }
    engine::ui::RectTransform& rect = *params->ThisRect;
    engine::Transform& moved = rect.transform();
    const engine::Transform& start = params->StartRect->transform();
    // The target is copied as a position now; if EndRect moves later, the flight does not follow.
    const engine::Vector3 end = params->EndRect->transform().position();
    moved.SetPosition(start.position());
    moved.SetLocalScale(start.localScale());

    using engine::tween::Ease;
    engine::tween::Sequence sequence = engine::tween::Sequence::Create();
    sequence.Append(engine::tween::Move(moved, end, Duration).SetEase(moveEaseType));
    sequence.SetDelay(moveDelay);
    if (rotate) {
        // This turn adds to the current rotation, while the closing one goes to fixed angles: a
        // rotationAngle of 20 turns by -20 here, then ends at 25.
        sequence.Join(engine::tween::LocalRotate(moved, engine::Vector3(-2.5f, -rotationAngle, 0.0f), Duration,
                                                 engine::tween::RotateMode::LocalAxisAdd)
                          .SetEase(moveEaseType));
    } else {
        sequence.Append(engine::tween::Rotate(moved, engine::Vector3(0.0f), Duration).SetEase(Ease::Linear));
    }
    engine::tween::Tween scale = engine::tween::Scale(moved, params->EndScale, Duration).SetEase(scaleEaseType);
    // With rotate and shake off and no delays, Append plays move, straightening and scale in turn,
    // 3 times Duration in all, before the closing step.
    if (dGScaleMode == DGScaleMode::Append) sequence.Append(scale);
    else sequence.Join(scale);
    sequence.SetDelay(scaleDelay);
    if (rotate) {
        sequence.Append(engine::tween::Rotate(moved, engine::Vector3(2.5f, 1.25f * rotationAngle, 0.0f), shakeDuration)
                            .SetEase(Ease::OutSine));
    }
    if (shake) {
        sequence.Join(engine::ui::ShakeAnchorPos(rect, shakeDuration, shakeStrenght, shakeVibrato, 90.0f, false, true));
    } else {
        // The card has already reached end, so this move holds it there for shakeDuration.
        sequence.Append(engine::tween::Move(moved, end, shakeDuration));
    }
    return sequence;
}

engine::tween::Sequence UICardRevealTransition::OutTransitionSequence(UIView&, const UITransitionParamsPtr&) {
    throw std::logic_error("UICardRevealTransition: closing is not implemented");
}

}  // namespace Trevant::UISystem::Transitions
