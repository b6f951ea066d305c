/*
 * Runs the bubble as a small state machine on _isShowing and isMoving. Show places and scales it
 * in, the end of that tween starts the first random move, and Update then steers it frame by frame
 * until Hide clears both flags. A tap goes through TriggerRV to a video or a skip-it, and a
 * successful result comes back through OnRvWatched to Pop.
 */
#include "shop/FloatingRewardBubble.h"

#include <cmath>
#include <string>

#include "core/kit/KelmorTarvo.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "shop/AdsController.h"
#include "shop/SkipItsManager.h"

namespace {

constexpr float MinLength = 1e-5f;

}  // namespace

// A vector of length 1e-5 or less gives zero, which avoids a division by zero when the bubble sits
// on the point it is steered towards.
engine::Vector2 FloatingRewardBubble::SafeNormalize(engine::Vector2 v) {
    const float length = glm::length(v);
    return length <= MinLength ? engine::Vector2(0.0f) : v / length;
}

void FloatingRewardBubble::Show(int value) {
    _isShowing = true;
    if (engine::ui::TextLabel* label = valueText.get()) label->SetText("+" + std::to_string(value));
    gameObject().SetActive(true);
    engine::ui::RectTransform* rect = rectTransform.get();
    if (!rect) return;
    rect->transform().SetLocalScale(engine::Vector3(0.0f));
    // The random range matches IsInsideBounds: with a width of 400 and a radius of 50 the x offset
    // lies between -150 and 150, so the bubble starts inside.
    if (const engine::ui::RectTransform* area = bounds.get()) {
        const engine::Vector2 size = area->sizeDelta();
        const float u1 = engine::Random::Range(-0.5f, 0.5f);
        const float u2 = engine::Random::Range(-0.5f, 0.5f);
        rect->SetAnchoredPosition(area->anchoredPosition() +
                                  engine::Vector2((size.x - 2.0f * radius) * u1, (size.y - 2.0f * radius) * u2));
    }
    const engine::Ref<FloatingRewardBubble> self(this);
    engine::tween::Scale(rect->transform(), engine::Vector3(1.0f), 0.5f)
        .SetEase(engine::tween::Ease::OutSine)
        .OnComplete([self] {
            if (FloatingRewardBubble* bubble = self.get()) bubble->MoveRandomly();
        });
    // Subscribes on the first Show alone; another handler per Show would make one tap call
    // TriggerRV several times.
    if (engine::ui::Button* button = rvButton.get(); button && !_click.value)
        _click.value = button->onClick.Subscribe([self] {
            if (FloatingRewardBubble* bubble = self.get()) bubble->TriggerRV();
        });
    KelmorTarvo::OnRewardedVideoButtonShown(std::string(RewardBubbleRVTag));
}

void FloatingRewardBubble::Hide() {
    _isShowing = false;
    isMoving = false;
    if (engine::ui::RectTransform* rect = rectTransform.get()) engine::tween::Kill(rect->transform());
    gameObject().SetActive(false);
}

// Hiding comes first, so Popped handlers already see IsShowing as false and may call Show again.
void FloatingRewardBubble::Pop() {
    Hide();
    Popped.Raise();
}

void FloatingRewardBubble::TriggerRV() {
    const engine::Ref<FloatingRewardBubble> self(this);
    const auto watched = [self](bool success) {
        if (FloatingRewardBubble* bubble = self.get()) bubble->OnRvWatched(success);
    };
    const std::string placement(RewardBubbleRVTag);
    if (SkipItsManager::IsSkipItsEnabled()) {
        engine::ui::Button* button = rvButton.get();
        SkipItsManager::ShowRewardedVideoOrConsumeSkipIts(
            watched, placement, button ? button->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr);
    } else if (AdsController* ads = AdsController::Instance()) {
        ads->ShowRewarded(watched, placement);
    }
}

// A failed or abandoned video leaves the bubble floating, ready for another tap.
void FloatingRewardBubble::OnRvWatched(bool success) {
    if (success) Pop();
}

void FloatingRewardBubble::Move(engine::Vector2 dir) {
    direction = dir;
    movingDuration = engine::Random::Range(minMovingDuration, maxMovingDuration);
    movingStartTime = engine::Time::time();
    isMoving = true;
}

void FloatingRewardBubble::MoveRandomly() { Move(SafeNormalize(engine::Random::insideUnitCircle())); }

bool FloatingRewardBubble::IsInsideBounds() const {
    const engine::ui::RectTransform* rect = rectTransform.get();
    const engine::ui::RectTransform* area = bounds.get();
    // With no bounds set the bubble counts as inside, so it wanders freely.
    if (!rect || !area) return true;
    const engine::Vector2 half = area->sizeDelta() * 0.5f - engine::Vector2(radius);
    const engine::Vector2 offset = rect->anchoredPosition() - area->anchoredPosition();
    return std::abs(offset.x) <= half.x && std::abs(offset.y) <= half.y;
}

void FloatingRewardBubble::Update() {
    engine::ui::RectTransform* rect = rectTransform.get();
    if (!_isShowing || !isMoving || !rect) return;
    const float now = engine::Time::time();
    if (IsInsideBounds()) {
        if (now - movingStartTime >= movingDuration) MoveRandomly();
    } else if (const engine::ui::RectTransform* area = bounds.get()) {
        // While outside, the heading is reset towards the centre of the bounds on each frame,
        // which also restarts the move's timer.
        Move(SafeNormalize(area->anchoredPosition() - rect->anchoredPosition()));
    }
    // The sine term sways the path along the diagonal: heading (1, 0) at the peak becomes (1.5,
    // 0.5), normalized to about (0.95, 0.32).
    const engine::Vector2 target = SafeNormalize(direction + engine::Vector2(1.0f) * 0.5f * std::sin(3.0f * now));
    // The step uses nine tenths of the new direction and one tenth of the last: from (1, 0) to (0,
    // 1) it moves along (0.1, 0.9), which softens turns.
    rect->SetAnchoredPosition(rect->anchoredPosition() +
                              (lastDirection + (target - lastDirection) * 0.9f) * speed * engine::Time::deltaTime());
    lastDirection = target;
}
