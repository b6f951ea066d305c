#pragma once

#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/ui/RectTransform.h"
#include "ui/transitions/CardFlightParams.h"
#include "ui/transitions/UITransition.h"

namespace Trevant::UISystem::Transitions {

// The card pack's flight from a start rectangle to an end rectangle with a scale; opening only.
// Card code calls it directly: the view argument is ignored.
class UIPackTransition : public UITransition {
public:
    class UICardTransitionParams : public CardFlightParams {
    public:
        using CardFlightParams::CardFlightParams;
    };

    engine::tween::Ease moveEaseType = engine::tween::Ease::OutElastic;
    engine::tween::Ease scaleEaseType = engine::tween::Ease::OutElastic;
    float scaleDelay = 0.0f;
    float moveDelay = 0.0f;
    float endDelay = 0.0f;

    engine::tween::Sequence InTransitionSequence(UIView& view, const UITransitionParamsPtr& transitionParams) override;
    // Not supported: throws std::logic_error.
    engine::tween::Sequence OutTransitionSequence(UIView& view, const UITransitionParamsPtr& transitionParams) override;
    std::string_view ClassName() const override { return "UIPackTransition"; }
};

}  // namespace Trevant::UISystem::Transitions
