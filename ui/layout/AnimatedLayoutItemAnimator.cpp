/*
 * Shows and hides an item through animator triggers, with an optional delayed call that hides it
 * by itself. The two flags filter repeated calls: AnimateIn does nothing while the item is
 * showing, and AnimateOut does nothing while it is hiding. The end of the hide animation arrives
 * in OnComplete, which passes it on to the callback given to Setup.
 */
#include "ui/layout/AnimatedLayoutItemAnimator.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

void AnimatedLayoutItemAnimator::Awake() {
    engine::anim::RegisterAnimationEvent(*this, "OnComplete", [this] { OnComplete(); });
}

void AnimatedLayoutItemAnimator::AnimateIn(engine::ui::RectTransform& item, engine::Vector2 targetPosition) {
    // An item still showing is neither moved nor restarted.
    if (!item.transform().parent() || _isShowing) return;
    if (_isPersistent) KillLifeSpan();
    _isHiding = false;
    _isShowing = true;
    transform().SetAsLastSibling();
    item.SetAnchoredPosition(targetPosition);
    Fire(ShowTrigger);
    if (_visibilityDuration > 0.0f) StartLifeSpan(item, _visibilityDuration);
}

void AnimatedLayoutItemAnimator::AnimateOut(engine::ui::RectTransform& item) {
    if (_isHiding) return;
    _isHiding = true;
    _isShowing = false;
    // Drops the pending timer, so it cannot hide the item again after a later show.
    KillLifeSpan();
    // Without a parent no hide animation is triggered, so the end is reported at once.
    if (item.transform().parent()) {
        Fire(HideTrigger);
    } else if (_onHideComplete.value) {
        _onHideComplete.value();
    }
}

void AnimatedLayoutItemAnimator::ResetHide(engine::ui::RectTransform& item) {
    KillLifeSpan();
    StartLifeSpan(item, _visibilityDuration);
}

void AnimatedLayoutItemAnimator::OnComplete() {
    if (!_isPersistent && _onHideComplete.value) _onHideComplete.value();
}

void AnimatedLayoutItemAnimator::KillLifeSpan() {
    _lifeSpanTween.value.Kill();
    _lifeSpanTween.value = {};
}

void AnimatedLayoutItemAnimator::StartLifeSpan(engine::ui::RectTransform& item, float delay) {
    // The item may be destroyed before the delay ends; the Ref then yields null and the call does
    // nothing.
    const engine::Ref<engine::ui::RectTransform> target(&item);
    _lifeSpanTween.value = engine::tween::DelayedCall(delay, [this, target] {
                               if (engine::ui::RectTransform* rect = target.get()) AnimateOut(*rect);
                           }).SetTarget(*this);
}

void AnimatedLayoutItemAnimator::Fire(const char* trigger) {
    if (engine::anim::Animator* animator = _animator.get()) animator->SetTrigger(trigger);
}
