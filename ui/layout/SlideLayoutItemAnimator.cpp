/*
 * Moves one item in and out of its parent's area with a position tween and a matching fade.
 * AnimateIn may start a timer that later calls AnimateOut, which can also be called from outside.
 * _isHiding spans the time from the start of a hide to the next AnimateIn, and the stored callback
 * runs once the slide out has ended.
 */
#include "ui/layout/SlideLayoutItemAnimator.h"

#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace {

// Zero when there is no parent or it has no RectTransform; the slide then starts or ends at 0 on
// its axis.
engine::Vector2 ParentSize(const engine::ui::RectTransform& item) {
    engine::Transform* parent = item.transform().parent();
    const auto* rect = parent ? parent->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
    return rect ? engine::Vector2(rect->rect().width, rect->rect().height) : engine::Vector2(0.0f);
}

}  // namespace

void SlideLayoutItemAnimator::AnimateIn(engine::ui::RectTransform& item, engine::Vector2 targetPosition) {
    if (!item.transform().parent()) return;
    // A reused item still carries the flag from its last hide and would otherwise ignore
    // AnimateOut.
    _isHiding = false;
    if (engine::ui::CanvasGroup* group = _canvasGroup.get()) group->SetAlpha(0.0f);
    // Later siblings are drawn on top, so the newcomer covers the items it passes.
    transform().SetAsLastSibling();
    const engine::Vector2 size = ParentSize(item);
    // Just the sliding axis is replaced. In a parent 300 wide, Left starts at x = -300 with the
    // target's y.
    engine::Vector2 start = targetPosition;
    switch (slideInDirection) {
        case SlideDirection::Left: start.x = -size.x; break;
        case SlideDirection::Right: start.x = size.x; break;
        case SlideDirection::Top: start.y = size.y; break;
        case SlideDirection::Bottom: start.y = -size.y; break;
    }
    item.SetAnchoredPosition(start);
    engine::ui::TweenAnchorPos(item, targetPosition, _animationDuration).SetEase(engine::tween::Ease::OutQuad);
    Fade(1.0f, false);
    // An earlier timer is left running.
    if (_visibilityDuration > 0.0f) StartLifeSpan(item);
}

void SlideLayoutItemAnimator::AnimateOut(engine::ui::RectTransform& item) {
    // Keeps a second request, such as the timer's after a hide from outside, from running the
    // callback twice.
    if (_isHiding) return;
    _isHiding = true;
    _lifeSpanTween.value.Kill();
    // With no parent there is nothing to slide across, but the owner must still learn that the
    // hide is over.
    if (!item.transform().parent()) {
        Completed();
        return;
    }
    const engine::Vector2 size = ParentSize(item);
    engine::Vector2 end = item.anchoredPosition();
    switch (slideOutDirection) {
        case SlideDirection::Left: end.x = -size.x; break;
        case SlideDirection::Right: end.x = size.x; break;
        case SlideDirection::Top: end.y = size.y; break;
        case SlideDirection::Bottom: end.y = -size.y; break;
    }
    // The animator may be destroyed before the tween ends.
    const engine::Ref<SlideLayoutItemAnimator> self(this);
    engine::ui::TweenAnchorPos(item, end, _animationDuration)
        .SetEase(engine::tween::Ease::InQuad)
        .OnComplete([self] {
            if (SlideLayoutItemAnimator* animator = self.get()) animator->Completed();
        });
    Fade(0.0f, true);
}

void SlideLayoutItemAnimator::ResetHide(engine::ui::RectTransform& item) {
    _lifeSpanTween.value.Kill();
    StartLifeSpan(item);
}

void SlideLayoutItemAnimator::StartLifeSpan(engine::ui::RectTransform& item) {
    // If the item is gone when the time runs out, nothing is hidden.
    const engine::Ref<engine::ui::RectTransform> target(&item);
    _lifeSpanTween.value = engine::tween::DelayedCall(_visibilityDuration, [this, target] {
                               if (engine::ui::RectTransform* rect = target.get()) AnimateOut(*rect);
                           }).SetTarget(*this);
}

// The easing follows the slide that runs alongside; without a canvas group the item slides
// unfaded.
void SlideLayoutItemAnimator::Fade(float alpha, bool easeIn) {
    if (engine::ui::CanvasGroup* group = _canvasGroup.get())
        engine::ui::TweenFade(*group, alpha, _animationDuration)
            .SetEase(easeIn ? engine::tween::Ease::InQuad : engine::tween::Ease::OutQuad);
}

// Leaves _isHiding set, so the item counts as hiding until it is shown again.
void SlideLayoutItemAnimator::Completed() {
    if (_onHideComplete.value) _onHideComplete.value();
}
