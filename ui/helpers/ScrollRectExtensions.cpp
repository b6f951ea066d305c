/*
 * Computes the normalised scroll position that centres a point or an item, then applies it at once
 * or through a tween. The item version converts the item's centre to content coordinates and
 * passes it to the point version. The animated functions first end the tweens already running on
 * the scroll view, so two do not drive it together.
 */
#include "ui/helpers/ScrollRectExtensions.h"

#include <algorithm>

#include "platform/runtime/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiTweens.h"

engine::Vector2 ScrollRectExtensions::CalculateFocusedScrollPosition(const engine::ui::ScrollRect& scrollView,
                                                                     engine::Vector2 focusPoint) {
    engine::Vector2 position = scrollView.normalizedPosition();
    const engine::ui::RectTransform* content = scrollView.content();
    if (!content) return position;
    const engine::ui::Rect c = content->rect();
    const engine::ui::Rect v = scrollView.viewRect().rect();
    const engine::Vector3 s = content->transform().localScale();
    // The rect is unscaled, so the content's scale is applied to both size and focus point. With
    // content 1000 wide at scale 1, a viewport of 400 and a focus at 500, x is (500 - 200) / 600 =
    // 0.5; a focus at 100 falls below 0 and is clamped to 0. The strict comparison keeps the
    // divisor above zero.
    if (scrollView.horizontal && v.width < c.width * s.x)
        position.x = std::clamp((focusPoint.x * s.x - 0.5f * v.width) / (c.width * s.x - v.width), 0.0f, 1.0f);
    if (scrollView.vertical && v.height < c.height * s.y)
        position.y = std::clamp((focusPoint.y * s.y - 0.5f * v.height) / (c.height * s.y - v.height), 0.0f, 1.0f);
    return position;
}

engine::Vector2 ScrollRectExtensions::CalculateFocusedScrollPosition(const engine::ui::ScrollRect& scrollView,
                                                                     const engine::ui::RectTransform& item) {
    const engine::ui::RectTransform* content = scrollView.content();
    if (!content) return scrollView.normalizedPosition();
    const engine::ui::Rect r = item.rect();
    const engine::Vector3 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.0f);
    // Going through world space lets the item sit at any depth below the content.
    const engine::Vector3 world = item.transform().TransformPoint(centre);
    const engine::Vector3 local = content->transform().InverseTransformPoint(world);
    const engine::ui::Rect c = content->rect();
    // Local coordinates start at the pivot, so adding pivot times size measures from the
    // lower-left corner: with width 1000 and pivot 0.5, a local x of -200 becomes 300.
    const engine::Vector2 fromCorner(local.x + c.width * content->pivot().x, local.y + c.height * content->pivot().y);
    return CalculateFocusedScrollPosition(scrollView, fromCorner);
}

void ScrollRectExtensions::FocusAtPoint(engine::ui::ScrollRect& scrollView, engine::Vector2 focusPoint) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

void ScrollRectExtensions::FocusOnItem(engine::ui::ScrollRect& scrollView, const engine::ui::RectTransform& item) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

void ScrollRectExtensions::FocusAtPoint(engine::ui::ScrollRect& scrollView, engine::Vector2 focusPoint,
                                        float duration) {
    engine::tween::Kill(scrollView);
    engine::ui::TweenNormalizedPosition(scrollView, CalculateFocusedScrollPosition(scrollView, focusPoint), duration)
        .SetUpdate(true);
}

void ScrollRectExtensions::FocusOnItem(engine::ui::ScrollRect& scrollView, const engine::ui::RectTransform& item,
                                       float duration, std::function<void()> onComplete, engine::tween::Ease ease,
                                       float easeParameter) {
    // Done before the calculation, which reads the current position for an axis that does not
    // scroll.
    engine::tween::Complete(scrollView);
    auto tween =
        engine::ui::TweenNormalizedPosition(scrollView, CalculateFocusedScrollPosition(scrollView, item), duration)
            .SetUpdate(true)
            .SetEase(ease, easeParameter);
    if (onComplete) tween.OnComplete(std::move(onComplete));
}
