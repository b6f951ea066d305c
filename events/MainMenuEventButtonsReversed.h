#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Transform.h"

// A main-menu group of event buttons shown in reverse order: the group takes `reversed` and so
// does each of its direct children, so with the default the group flips vertically while each
// button is flipped back upright.
class MainMenuEventButtonsReversed : public engine::Component {
public:
    engine::Vector3 reversed{1.0f, -1.0f, 1.0f};

    void ReverseLayout() {
        transform().SetLocalScale(reversed);
        for (engine::Transform* child : transform().children()) child->SetLocalScale(reversed);
    }

protected:
    void Awake() override { ReverseLayout(); }
};
