#pragma once

#include <functional>

#include "platform/runtime/Component.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/layout/ILayoutItemAnimator.h"

// Slides an item in from one side of the layout while fading it in, and out to a side while fading
// it out; reports the end of the slide out.
class SlideLayoutItemAnimator : public engine::Component, public ILayoutItemAnimator {
public:
    enum class SlideDirection { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    float _animationDuration = 0.5f;
    // Seconds shown before hiding by itself; 0 or less: until hidden from outside.
    float _visibilityDuration = 0.0f;
    SlideDirection slideInDirection = SlideDirection::Left;
    SlideDirection slideOutDirection = SlideDirection::Left;

    bool IsHiding() const override { return _isHiding; }
    void Setup(std::function<void()> onHideComplete) override { _onHideComplete.value = std::move(onHideComplete); }
    void AnimateIn(engine::ui::RectTransform& item, engine::Vector2 targetPosition) override;
    void AnimateOut(engine::ui::RectTransform& item) override;
    void ResetHide(engine::ui::RectTransform& item) override;

private:
    void StartLifeSpan(engine::ui::RectTransform& item);
    void Fade(float alpha, bool easeIn);
    void Completed();

    bool _isHiding = false;
    engine::PerInstance<std::function<void()>> _onHideComplete;
    engine::PerInstance<engine::tween::Tween> _lifeSpanTween;
};
