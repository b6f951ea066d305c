#pragma once

#include "platform/runtime/TypeKey.h"
#include "ui/views/UIView.h"

namespace Trevant::UISystem {

// A screen of the screen stack. It registers with the screen manager under Type() when created.
class UIScreen : public UIView {
public:
    // The key the screen registers under; screens of the game return their own class.
    virtual engine::TypeKey Type() const = 0;

protected:
    void Awake() override;
};

}  // namespace Trevant::UISystem
