#pragma once

#include "ui/transitions/UITransition.h"

namespace Trevant::UISystem::Transitions {

// Fades the view's canvas group in or out over Duration; parameters are ignored.
class UIFadeTransition : public UITransition {
public:
    engine::tween::Sequence InTransitionSequence(UIView& view, const UITransitionParamsPtr& transitionParams) override;
    engine::tween::Sequence OutTransitionSequence(UIView& view, const UITransitionParamsPtr& transitionParams) override;
    std::string_view ClassName() const override { return "UIFadeTransition"; }

private:
    engine::tween::Sequence Fade(UIView& view, float alpha) const;
};

}  // namespace Trevant::UISystem::Transitions
