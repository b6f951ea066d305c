#pragma once

#include <functional>

#include "platform/runtime/Component.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Tween.h"
#include "ui/layout/ILayoutItemAnimator.h"

namespace engine::anim {
class Animator;
}

// Plays the item's own "Show" and "Hide" animations; the hide animation ends by calling
// OnComplete. A persistent item never reports the end of its hide.
class AnimatedLayoutItemAnimator : public engine::Component, public ILayoutItemAnimator {
public:
    static constexpr const char* ShowTrigger = "Show";
    static constexpr const char* HideTrigger = "Hide";

    // Seconds shown before hiding by itself; 0 or less: until hidden from outside.
    float _visibilityDuration = 0.0f;
    engine::Ref<engine::anim::Animator> _animator;
    bool _isPersistent = false;

    bool IsHiding() const override { return _isHiding; }
    bool IsPersistent() const { return _isPersistent; }
    bool IsShowing() const { return _isShowing; }

    void Setup(std::function<void()> onHideComplete) override { _onHideComplete.value = std::move(onHideComplete); }
    void AnimateIn(engine::ui::RectTransform& item, engine::Vector2 targetPosition) override;
    void AnimateOut(engine::ui::RectTransform& item) override;
    void ResetHide(engine::ui::RectTransform& item) override;
    // End of the hide animation.
    void OnComplete();

protected:
    // Names OnComplete as the receiver of the hide animation's end.
    void Awake() override;

private:
    void KillLifeSpan();
    void StartLifeSpan(engine::ui::RectTransform& item, float delay);
    void Fire(const char* trigger);

    bool _isHiding = false;
    bool _isShowing = false;
    engine::PerInstance<std::function<void()>> _onHideComplete;
    engine::PerInstance<engine::tween::Tween> _lifeSpanTween;
};
