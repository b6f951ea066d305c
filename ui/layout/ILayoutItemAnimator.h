#pragma once

#include <functional>

#include "platform/runtime/Math.h"

namespace engine::ui {
class RectTransform;
}

// Shows, hides and reports the end of the hide of one item of an animated layout. The layout
// calls it; the item carries it as a component beside its element.
class ILayoutItemAnimator {
public:
    virtual ~ILayoutItemAnimator() = default;

    virtual bool IsHiding() const = 0;
    // Stores the callback run when a hide has finished, replacing any earlier one.
    virtual void Setup(std::function<void()> onHideComplete) = 0;
    virtual void AnimateIn(engine::ui::RectTransform& item, engine::Vector2 targetPosition) = 0;
    virtual void AnimateOut(engine::ui::RectTransform& item) = 0;
    // Restarts the visibility timer.
    virtual void ResetHide(engine::ui::RectTransform& item) = 0;
};
