#pragma once

#include "platform/runtime/Color.h"
#include "platform/runtime/Math.h"
#include "platform/tween/Tween.h"

namespace engine::ui {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class Slider;

// Tween shortcuts for UI state, on the generic tweens. Each has the component as its target: it
// dies with it, and tween::Kill(component) or IsTweening(component) find it.

// Canvas-group alpha.
tween::Tween TweenFade(CanvasGroup& group, float alpha, float duration);
// Colour or alpha of a graphic: images, raw images, text labels.
tween::Tween TweenColor(Graphic& graphic, const Color& end, float duration);
tween::Tween TweenFade(Graphic& graphic, float alpha, float duration);
tween::Tween TweenFillAmount(Image& image, float end, float duration);
tween::Tween TweenValue(Slider& slider, float end, float duration, bool snapping = false);
tween::Tween TweenNormalizedPosition(ScrollRect& scroll, Vector2 end, float duration, bool snapping = false);
tween::Tween TweenHorizontalNormalizedPosition(ScrollRect& scroll, float end, float duration, bool snapping = false);
tween::Tween TweenVerticalNormalizedPosition(ScrollRect& scroll, float end, float duration, bool snapping = false);

// Anchored position, whole or one axis.
tween::Tween TweenAnchorPos(RectTransform& rect, Vector2 end, float duration, bool snapping = false);
tween::Tween TweenAnchorPosX(RectTransform& rect, float end, float duration, bool snapping = false);
tween::Tween TweenAnchorPosY(RectTransform& rect, float end, float duration, bool snapping = false);
tween::Tween TweenAnchorPos3D(RectTransform& rect, const Vector3& end, float duration, bool snapping = false);
// Size (the size delta), or the width or height of the rect with its current anchors.
tween::Tween TweenSizeDelta(RectTransform& rect, Vector2 end, float duration, bool snapping = false);
tween::Tween TweenWidth(RectTransform& rect, float end, float duration, bool snapping = false);
tween::Tween TweenHeight(RectTransform& rect, float end, float duration, bool snapping = false);

// Punch and shake of the anchored position (they end exactly where they started).
tween::Tween PunchAnchorPos(RectTransform& rect, Vector2 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f, bool snapping = false);
tween::Tween ShakeAnchorPos(RectTransform& rect, float duration, Vector2 strength, int vibrato = 10,
                            float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
tween::Tween ShakeAnchorPos(RectTransform& rect, float duration, float strength = 100.0f, int vibrato = 10,
                            float randomness = 90.0f, bool snapping = false, bool fadeOut = true);

}  // namespace engine::ui
