#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/Ease.h"

namespace Trevant::UISystem::Navigation {

// The marker under the selected tab, with arrows towards the tabs on either side.
class NavigationBarSelection : public engine::Component {
public:
    float Duration = 0.25f;
    engine::tween::Ease Ease = engine::tween::Ease::OutCubic;
    engine::Ref<engine::GameObject> LeftArrow;
    engine::Ref<engine::GameObject> RightArrow;

    // On the next frame: slides under `targetTransform` and shows the arrows asked for.
    void Animate(engine::Transform& targetTransform, bool leftArrowEnabled, bool rightArrowEnabled);

private:
    static engine::Routine AnimateNextFrame(engine::Ref<NavigationBarSelection> selection,
                                            engine::Ref<engine::Transform> target, bool leftArrowEnabled,
                                            bool rightArrowEnabled);
};

}  // namespace Trevant::UISystem::Navigation
