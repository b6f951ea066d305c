#pragma once

#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/RectTransform.h"
#include "ui/transitions/UITransition.h"

namespace Trevant::UISystem::Transitions {

// What a card or pack flight needs: the moved rect, where it starts and ends, and its end scale.
// Each flight kind derives its own parameter class from it, so one kind's parameters never match
// the other kind.
class CardFlightParams : public UITransitionParams {
public:
    CardFlightParams(engine::ui::RectTransform* thisRect, engine::ui::RectTransform* startRect,
                     engine::ui::RectTransform* endRect, const engine::Vector3& endScale)
        : ThisRect(thisRect), StartRect(startRect), EndRect(endRect), EndScale(endScale) {}
    const engine::Ref<engine::ui::RectTransform> ThisRect;
    const engine::Ref<engine::ui::RectTransform> StartRect;
    const engine::Ref<engine::ui::RectTransform> EndRect;
    const engine::Vector3 EndScale;
};

}  // namespace Trevant::UISystem::Transitions
