#pragma once

#include "platform/tween/Ease.h"
#include "ui/transitions/UITransition.h"

namespace Trevant::UISystem::Transitions {

class UISlideTransitionParams : public UITransitionParams {
public:
    UISlideTransitionParams(int prevIndex, int nextIndex) : PrevIndex(prevIndex), NextIndex(nextIndex) {}
    const int PrevIndex;
    const int NextIndex;
};

// Slides screens sideways by one screen width around the screen manager's position: the new
// tab's screen comes in from the side of the higher index, the old one leaves to the other side.
// PrevIndex -1 (the first tab shown) places the screen without motion.
class UISlideTransition : public UITransition {
public:
    engine::tween::Ease EaseType = engine::tween::Ease::Unset;

    engine::tween::Sequence InTransitionSequence(UIView& view, const UITransitionParamsPtr& transitionParams) override;
    engine::tween::Sequence OutTransitionSequence(UIView& view, const UITransitionParamsPtr& transitionParams) override;
    std::string_view ClassName() const override { return "UISlideTransition"; }
};

}  // namespace Trevant::UISystem::Transitions
