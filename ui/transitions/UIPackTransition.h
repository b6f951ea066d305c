#pragma once

#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/ui/RectTransform.h"
#include "ui/transitions/UITransition.h"

namespace Trevant::UISystem::Transitions {

// The card pack's flight from a start rectangle to an end rectangle with a scale; opening only.
// Card code calls it directly: the view argument is ignored.
class UIPackTransition : public UITransition {
public:
    class UICardTransitionParams : public UITransitionParams {
    public:
        UICardTransitionParams(engine::ui::RectTransform* thisRect, engine::ui::RectTransform* startRect,
                               engine::ui::RectTransform* endRect, const engine::Vector3& endScale)
            : ThisRect(thisRect), StartRect(startRect), EndRect(endRect), EndScale(endScale) {}
        const engine::Ref<engine::ui::RectTransform> ThisRect;
        const engine::Ref<engine::ui::RectTransform> StartRect;
        const engine::Ref<engine::ui::RectTransform> EndRect;
        const engine::Vector3 EndScale;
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
