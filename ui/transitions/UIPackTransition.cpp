/*
 * Flies one rectangle from the start marker to the end marker while scaling it to EndScale.
 * Everything it moves comes from the parameters, and the starting pose is applied as soon as the
 * sequence is built.
 */
#include "ui/transitions/UIPackTransition.h"

#include <stdexcept>

#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace Trevant::UISystem::Transitions {

engine::tween::Sequence UIPackTransition::InTransitionSequence(UIView&, const UITransitionParamsPtr& transitionParams) {
    const auto* params = ParamsAs<UICardTransitionParams>(transitionParams);
    // ParamsAs has already logged null or foreign parameters, so only a missing rectangle is
    // logged here, giving one warning per call.
    if (!params || !params->ThisRect || !params->StartRect || !params->EndRect) {
        if (params) LogWrongParams();
        return {};
    }
    engine::Transform& moved = params->ThisRect->transform();
    const engine::Transform& start = params->StartRect->transform();
    // Copied before ThisRect is moved, so the target holds even if both are the same rectangle.
    const engine::Vector3 end = params->EndRect->transform().position();
    moved.SetPosition(start.position());
    moved.SetLocalScale(start.localScale());

    engine::tween::Sequence sequence = engine::tween::Sequence::Create();
    sequence.Append(engine::tween::Move(moved, end, Duration).SetEase(moveEaseType));
    sequence.SetDelay(moveDelay);
    sequence.Join(engine::tween::Scale(moved, params->EndScale, Duration).SetEase(scaleEaseType));
    sequence.SetDelay(scaleDelay);
    // Moves to the point already reached, which just holds the sequence open for endDelay.
    sequence.Append(engine::tween::Move(moved, end, endDelay));
    return sequence;
}

// A view using this transition has to be closed with useTransition false, which never reaches this
// method.
engine::tween::Sequence UIPackTransition::OutTransitionSequence(UIView&, const UITransitionParamsPtr&) {
    throw std::logic_error("UIPackTransition: closing is not implemented");
}

}  // namespace Trevant::UISystem::Transitions
