#pragma once

#include "platform/runtime/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/ui/RectTransform.h"
#include "ui/transitions/UITransition.h"

namespace Trevant::UISystem::Transitions {

class UISidePopUpTransitionParams : public UITransitionParams {
public:
    UISidePopUpTransitionParams(engine::ui::RectTransform* inPosition, engine::ui::RectTransform* outPosition)
        : InPosition(inPosition), OutPosition(outPosition) {}
    const engine::Ref<engine::ui::RectTransform> InPosition;
    const engine::Ref<engine::ui::RectTransform> OutPosition;
};

// Slides a view in along x from OutPosition to InPosition after StartDelay, and (when
// ShowDuration is not 0) back out after ShowDuration; the open completes after the way back.
class UISidePopUpTransition : public UITransition {
public:
    engine::tween::Ease EaseType = engine::tween::Ease::Unset;
    float ShowDuration = 2.5f;
    float StartDelay = 0.5f;

    engine::tween::Sequence InTransitionSequence(UIView& view, const UITransitionParamsPtr& transitionParams) override;
    engine::tween::Sequence OutTransitionSequence(UIView& view, const UITransitionParamsPtr& transitionParams) override;
    std::string_view ClassName() const override { return "UISidePopUpTransition"; }
};

}  // namespace Trevant::UISystem::Transitions
