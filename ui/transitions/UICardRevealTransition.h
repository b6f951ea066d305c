#pragma once

#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/ui/RectTransform.h"
#include "ui/transitions/CardFlightParams.h"
#include "ui/transitions/UITransition.h"

namespace Trevant::UISystem::Transitions {

enum class DGScaleMode { Join = 0, Append = 1 };

// A card's reveal flight with scale, optional turn and shake; opening only. Card code calls it
// directly: the view argument is ignored.
class UICardRevealTransition : public UITransition {
public:
    class UICardTransitionParams : public CardFlightParams {
    public:
        using CardFlightParams::CardFlightParams;
    };

    engine::tween::Ease moveEaseType = engine::tween::Ease::OutElastic;
    engine::tween::Ease scaleEaseType = engine::tween::Ease::OutElastic;
    DGScaleMode dGScaleMode = DGScaleMode::Join;
    float scaleDelay = 0.0f;
    float moveDelay = 0.0f;
    bool shake = false;
    float shakeStrenght = 0.0f;
    int shakeVibrato = 10;
    float shakeDuration = 0.0f;
    bool rotate = false;
    float rotationAngle = 0.0f;

    engine::tween::Sequence InTransitionSequence(UIView& view, const UITransitionParamsPtr& transitionParams) override;
    // Not supported: throws std::logic_error.
    engine::tween::Sequence OutTransitionSequence(UIView& view, const UITransitionParamsPtr& transitionParams) override;
    std::string_view ClassName() const override { return "UICardRevealTransition"; }
};

}  // namespace Trevant::UISystem::Transitions
