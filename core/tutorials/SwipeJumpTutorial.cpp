/*
 * Loops the arrow's rise and fade, and closes the hint when the game-completed event is raised.
 */
#include "core/tutorials/SwipeJumpTutorial.h"

#include "core/EventBus.h"
#include "platform/ui/UiTweens.h"

namespace Trevant::Features::ContextualTutorials {

namespace {

constexpr float kArrowRise = 200.0f;
constexpr float kArrowSeconds = 1.5f;

}  // namespace

void SwipeJumpTutorial::Start() {
    if (engine::ui::RectTransform* arrow = _arrowTransform.get()) {
        // Both tweens share one duration and ease and restart together, so the arrow is fully
        // faded just as it reaches the top.
        engine::ui::TweenAnchorPosY(*arrow, kArrowRise, kArrowSeconds)
            .SetEase(engine::tween::Ease::OutQuad)
            .SetLoops(-1, engine::tween::LoopType::Restart);
    }
    if (engine::ui::Image* image = _arrowImage.get()) {
        engine::ui::TweenFade(*image, 0.0f, kArrowSeconds)
            .SetEase(engine::tween::Ease::OutQuad)
            .SetLoops(-1, engine::tween::LoopType::Restart);
    }
    EventBus::OnGameCompleted->Add(this, &SwipeJumpTutorial::OnGameCompleted);
}

void SwipeJumpTutorial::OnDestroy() {
    EventBus::OnGameCompleted->Remove(this, &SwipeJumpTutorial::OnGameCompleted);
    // This override replaces the base's OnDestroy, which must still run to drop the jump listener.
    ContextualTutorialUI::OnDestroy();
}

}  // namespace Trevant::Features::ContextualTutorials
