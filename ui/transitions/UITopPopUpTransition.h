#pragma once

#include <functional>

#include "platform/runtime/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/ui/RectTransform.h"
#include "ui/transitions/UITransition.h"

namespace Trevant::UISystem::Transitions {

class UITopPopUpTransitionParams : public UITransitionParams {
public:
    UITopPopUpTransitionParams(engine::ui::RectTransform* inPosition, engine::ui::RectTransform* outPosition,
                               float showDuration, std::function<void()> callBack)
        : CallBack(std::move(callBack)), InPosition(inPosition), OutPosition(outPosition), ShowDuration(showDuration) {}
    const std::function<void()> CallBack;
    const engine::Ref<engine::ui::RectTransform> InPosition;
    const engine::Ref<engine::ui::RectTransform> OutPosition;
    const float ShowDuration;
};

// Drops a view in along y from OutPosition to InPosition and, with a ShowDuration, back up
// after it. Its durations are multiplied by the time scale in force when it is built.
class UITopPopUpTransition : public UITransition {
public:
    engine::tween::Ease EaseType = engine::tween::Ease::Unset;
    float StartDelay = 0.5f;

    engine::tween::Sequence InTransitionSequence(UIView& view, const UITransitionParamsPtr& transitionParams) override;
    engine::tween::Sequence OutTransitionSequence(UIView& view, const UITransitionParamsPtr& transitionParams) override;
    std::string_view ClassName() const override { return "UITopPopUpTransition"; }

private:
    engine::tween::Sequence BuildOut(UIView& view, const UITopPopUpTransitionParams& params) const;
};

}  // namespace Trevant::UISystem::Transitions
