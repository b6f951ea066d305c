#pragma once

#include <functional>

#include "platform/runtime/Math.h"
#include "platform/tween/Ease.h"

namespace engine::ui {
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

// Centres a scroll view on a point of its content or on an item, at once or animated on unscaled
// time.
class ScrollRectExtensions {
public:
    ScrollRectExtensions() = delete;

    // The normalised position that puts focusPoint (content coordinates from its lower-left corner)
    // at the viewport's centre; an axis that does not scroll or whose content fits keeps its value.
    static engine::Vector2 CalculateFocusedScrollPosition(const engine::ui::ScrollRect& scrollView,
                                                          engine::Vector2 focusPoint);
    static engine::Vector2 CalculateFocusedScrollPosition(const engine::ui::ScrollRect& scrollView,
                                                          const engine::ui::RectTransform& item);

    static void FocusAtPoint(engine::ui::ScrollRect& scrollView, engine::Vector2 focusPoint);
    static void FocusOnItem(engine::ui::ScrollRect& scrollView, const engine::ui::RectTransform& item);
    // Cancels the scroll view's running tweens where they are, then scrolls there.
    static void FocusAtPoint(engine::ui::ScrollRect& scrollView, engine::Vector2 focusPoint, float duration);
    // Completes the scroll view's running tweens first, then scrolls to the item.
    static void FocusOnItem(engine::ui::ScrollRect& scrollView, const engine::ui::RectTransform& item, float duration,
                            std::function<void()> onComplete = {},
                            engine::tween::Ease ease = engine::tween::Ease::OutQuad, float easeParameter = 1.70158f);
};
