#pragma once

#include "platform/runtime/Ref.h"
#include "ui/transitions/CircularTransition.h"
#include "ui/transitions/UITransition.h"

namespace Trevant::UISystem::Transitions {

class UILoadingTransitionParams : public UITransitionParams {
public:
    UILoadingTransitionParams(CircularTransition* transition, bool inTransition, bool outTransition)
        : Transition(transition), InTransition(inTransition), OutTransition(outTransition) {}
    const engine::Ref<CircularTransition> Transition;
    const bool InTransition;
    const bool OutTransition;
};

// Drives the loading cover's circular wipe: covering runs the wipe from 1 to 0, uncovering
// waits 0.1 s and runs it from 0 to 1; a wipe that is switched off takes no time.
class UILoadingTransition : public UITransition {
public:
    static constexpr float UncoverPause = 0.1f;

    engine::tween::Sequence InTransitionSequence(UIView& view, const UITransitionParamsPtr& transitionParams) override;
    engine::tween::Sequence OutTransitionSequence(UIView& view, const UITransitionParamsPtr& transitionParams) override;
    std::string_view ClassName() const override { return "UILoadingTransition"; }
};

}  // namespace Trevant::UISystem::Transitions
