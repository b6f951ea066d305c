#pragma once

#include "ui/transitions/UITransition.h"

namespace Trevant::UISystem::Transitions {

// Scales a popup's panel up (OutBack) or down (InSine) while fading the view; parameters are
// ignored. Any other view gets no sequence.
class UIPopupTransition : public UITransition {
public:
    engine::tween::Sequence InTransitionSequence(UIView& view, const UITransitionParamsPtr& transitionParams) override;
    engine::tween::Sequence OutTransitionSequence(UIView& view, const UITransitionParamsPtr& transitionParams) override;
    std::string_view ClassName() const override { return "UIPopupTransition"; }

private:
    engine::tween::Sequence Build(UIView& view, bool in) const;
};

}  // namespace Trevant::UISystem::Transitions
