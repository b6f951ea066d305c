/*
 * Builds tweens that drive one property of a UI component through its own getter and setter. Each
 * function wraps the two in lambdas, passes them with the end value and duration to a generic
 * tween, and sends the result through Owned, which ties it to the component. The lambdas hold a
 * plain pointer, so that tie is what keeps them from being called on a component that has gone.
 * Single-axis variants write back the other axis as it stands at that moment.
 */
#include "platform/ui/UiTweens.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"

namespace engine::ui {

namespace {

// The tween's target is the component, so the setter never runs once it has gone.
tween::Tween Owned(tween::Tween tween, const Component& owner, bool snapping = false) {
    // Every function here relies on this call for the lifetime of its captured pointer, so a new
    // shortcut should return through Owned as well.
    tween.SetTarget(owner);
    // Set only on request; otherwise the tween keeps the setting it was created with.
    if (snapping) tween.SetSnapping(true);
    return tween;
}

}  // namespace

// Changes the group's alpha and leaves the colours of the graphics below it untouched.
tween::Tween TweenFade(CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* g = &group;
    return Owned(tween::To([g] { return g->alpha(); }, [g](const float& a) { g->SetAlpha(a); }, alpha, duration), group);
}

// Drives all of the colour, alpha included, so running it together with TweenFade on the same
// graphic makes both write alpha.
tween::Tween TweenColor(Graphic& graphic, const Color& end, float duration) {
    Graphic* g = &graphic;
    return Owned(tween::To([g] { return g->color(); }, [g](const Color& c) { g->SetColor(c); }, end, duration),
                 graphic);
}

// Goes through the alpha accessors, so red, green and blue can be changed by other code while the
// fade runs.
tween::Tween TweenFade(Graphic& graphic, float alpha, float duration) {
    Graphic* g = &graphic;
    return Owned(tween::To([g] { return g->alpha(); }, [g](const float& a) { g->SetAlpha(a); }, alpha, duration),
                 graphic);
}

tween::Tween TweenFillAmount(Image& image, float end, float duration) {
    Image* i = &image;
    return Owned(
        tween::To([i] { return i->fillAmount(); }, [i](const float& v) { i->SetFillAmount(v); }, end, duration), image);
}

// Each step goes through SetValue, the same call other code uses, so whatever the slider does on a
// new value happens during the tween as well.
tween::Tween TweenValue(Slider& slider, float end, float duration, bool snapping) {
    Slider* s = &slider;
    return Owned(tween::To([s] { return s->value(); }, [s](const float& v) { s->SetValue(v); }, end, duration), slider,
                 snapping);
}

// Drives both scroll axes at once; use the one-axis versions below to leave the other axis free.
tween::Tween TweenNormalizedPosition(ScrollRect& scroll, Vector2 end, float duration, bool snapping) {
    ScrollRect* s = &scroll;
    return Owned(tween::To([s] { return s->normalizedPosition(); },
                           [s](const Vector2& v) { s->SetNormalizedPosition(v); }, end, duration),
                 scroll, snapping);
}

tween::Tween TweenHorizontalNormalizedPosition(ScrollRect& scroll, float end, float duration, bool snapping) {
    ScrollRect* s = &scroll;
    return Owned(tween::To([s] { return s->horizontalNormalizedPosition(); },
                           [s](const float& v) { s->SetHorizontalNormalizedPosition(v); }, end, duration),
                 scroll, snapping);
}

tween::Tween TweenVerticalNormalizedPosition(ScrollRect& scroll, float end, float duration, bool snapping) {
    ScrollRect* s = &scroll;
    return Owned(tween::To([s] { return s->verticalNormalizedPosition(); },
                           [s](const float& v) { s->SetVerticalNormalizedPosition(v); }, end, duration),
                 scroll, snapping);
}

// Writes x and y together, so another tween on either axis of the same rect would compete with it.
tween::Tween TweenAnchorPos(RectTransform& rect, Vector2 end, float duration, bool snapping) {
    RectTransform* r = &rect;
    return Owned(tween::To([r] { return r->anchoredPosition(); },
                           [r](const Vector2& v) { r->SetAnchoredPosition(v); }, end, duration),
                 rect, snapping);
}

// The setter reads y afresh at each step. With the rect at (10, 20) and an end of 50, it writes
// (x, 20); if something moves y to 35 on the way, the next step writes (x, 35). That lets an x and
// a y tween run side by side on one rect.
tween::Tween TweenAnchorPosX(RectTransform& rect, float end, float duration, bool snapping) {
    RectTransform* r = &rect;
    return Owned(tween::To([r] { return r->anchoredPosition().x; },
                           [r](const float& x) { r->SetAnchoredPosition(Vector2(x, r->anchoredPosition().y)); }, end,
                           duration),
                 rect, snapping);
}

// Mirror of the x version: x is read at each step and only y is driven.
tween::Tween TweenAnchorPosY(RectTransform& rect, float end, float duration, bool snapping) {
    RectTransform* r = &rect;
    return Owned(tween::To([r] { return r->anchoredPosition().y; },
                           [r](const float& y) { r->SetAnchoredPosition(Vector2(r->anchoredPosition().x, y)); }, end,
                           duration),
                 rect, snapping);
}

// Includes z, which the two-dimensional versions do not pass.
tween::Tween TweenAnchorPos3D(RectTransform& rect, const Vector3& end, float duration, bool snapping) {
    RectTransform* r = &rect;
    return Owned(tween::To([r] { return r->anchoredPosition3D(); },
                           [r](const Vector3& v) { r->SetAnchoredPosition3D(v); }, end, duration),
                 rect, snapping);
}

// Works on the raw size delta, which equals the rect's size only while the anchors coincide; for a
// target in real width or height use TweenWidth or TweenHeight.
tween::Tween TweenSizeDelta(RectTransform& rect, Vector2 end, float duration, bool snapping) {
    RectTransform* r = &rect;
    return Owned(
        tween::To([r] { return r->sizeDelta(); }, [r](const Vector2& v) { r->SetSizeDelta(v); }, end, duration), rect,
        snapping);
}

// The getter reads the resulting rect width, not the size delta, because the setter takes a width
// as well. Start and end are then in the same measure whatever the anchors are.
tween::Tween TweenWidth(RectTransform& rect, float end, float duration, bool snapping) {
    RectTransform* r = &rect;
    return Owned(tween::To([r] { return r->rect().width; },
                           [r](const float& w) { r->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, w); },
                           end, duration),
                 rect, snapping);
}

// Same pairing as TweenWidth, on the vertical axis; the two drive separate axes and can run
// together.
tween::Tween TweenHeight(RectTransform& rect, float end, float duration, bool snapping) {
    RectTransform* r = &rect;
    return Owned(tween::To([r] { return r->rect().height; },
                           [r](const float& h) { r->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, h); },
                           end, duration),
                 rect, snapping);
}

// The punch vector is an offset from the current position, not a destination: (0, 30) kicks the
// rect upwards by up to about 30 and lets it swing back.
tween::Tween PunchAnchorPos(RectTransform& rect, Vector2 punch, float duration, int vibrato, float elasticity,
                            bool snapping) {
    RectTransform* r = &rect;
    return Owned(tween::Punch<Vector2>([r] { return r->anchoredPosition(); },
                                       [r](const Vector2& v) { r->SetAnchoredPosition(v); }, punch, duration, vibrato,
                                       elasticity),
                 rect, snapping);
}

// Strength is given per axis, so (20, 0) shakes sideways only.
tween::Tween ShakeAnchorPos(RectTransform& rect, float duration, Vector2 strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    RectTransform* r = &rect;
    return Owned(tween::Shake<Vector2>([r] { return r->anchoredPosition(); },
                                       [r](const Vector2& v) { r->SetAnchoredPosition(v); }, duration, strength,
                                       vibrato, randomness, fadeOut),
                 rect, snapping);
}

// One strength serves both axes: 100 becomes (100, 100). This overload also takes calls that give
// no strength, since only its strength has a default.
tween::Tween ShakeAnchorPos(RectTransform& rect, float duration, float strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    return ShakeAnchorPos(rect, duration, Vector2(strength), vibrato, randomness, snapping, fadeOut);
}

}  // namespace engine::ui
