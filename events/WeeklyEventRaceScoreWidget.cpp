/*
 * Counts the stars of a race and slides its label in and out from the left. Event bus
 * subscriptions made in Awake drive it: a race start resets and shows it, a star raises the count
 * with a pop, and entering the pool slides it out. Start records the resting place and star scale
 * that the tweens return to.
 */
#include "events/WeeklyEventRaceScoreWidget.h"

#include <string>

#include "core/EventBus.h"
#include "events/WeeklyEventManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/TextLabel.h"

void WeeklyEventRaceScoreWidget::Awake() {
    RefreshText();
    _raceStart.value = EventBus::OnRaceStart->Subscribe([this] { OnRaceStart(); });
    _starCollected.value = EventBus::OnWeeklyEventStarCollected->Subscribe([this] { OnStarCollected(); });
    _enterPool.value = EventBus::OnEnterPool->Subscribe([this] { OnEnterPool(); });
}

void WeeklyEventRaceScoreWidget::Start() {
    if (engine::GameObject* star = starImage.get()) _starScale = star->transform().localScale();
    _position = transform().localPosition();
}

void WeeklyEventRaceScoreWidget::OnDestroy() {
    // The handlers capture this, so they must not outlive the widget.
    _raceStart.value.Reset();
    _starCollected.value.Reset();
    _enterPool.value.Reset();
}

void WeeklyEventRaceScoreWidget::RefreshText() {
    if (engine::ui::TextLabel* label = scoreText.get()) label->SetText(std::to_string(_score));
}

void WeeklyEventRaceScoreWidget::OnRaceStart() {
    // Hidden at once first because Show returns early on an active object; this also stops a
    // slide-out still running from the last race.
    Hide(0.0f, true);
    if (!WeeklyEventManager::IsEventUIEnabledNow()) return;
    _score = 0;
    Show();
}

void WeeklyEventRaceScoreWidget::OnStarCollected() {
    ++_score;
    RefreshText();
    engine::GameObject* star = starImage.get();
    if (!star) return;
    engine::Transform& t = star->transform();
    engine::tween::Kill(t);
    // Back to the resting scale first, so a star that lands mid-pop starts a whole new pop and not
    // one from a half-grown size.
    t.SetLocalScale(_starScale);
    auto pop = engine::tween::Sequence::Create();
    pop.Append(engine::tween::Scale(t, _starScale * scaleUpFactor, scaleUpDuration).SetEase(engine::tween::Ease::OutQuad))
        .Append(engine::tween::Scale(t, _starScale, scaleDownDuration).SetEase(engine::tween::Ease::InQuad))
        .SetTarget(t);
}

void WeeklyEventRaceScoreWidget::Hide(float delay, bool immediate) {
    engine::Transform& t = transform();
    engine::tween::Kill(t);
    // A resting x of 50 waits at -150.
    const float hiddenX = _position.x - HiddenOffsetX;
    if (immediate) {
        gameObject().SetActive(false);
        t.SetLocalPosition(engine::Vector3(hiddenX, t.localPosition().y, t.localPosition().z));
        return;
    }
    // The object is switched off only once the slide ends. The callback checks a Ref because the
    // widget may be gone by then.
    engine::tween::LocalMoveX(t, hiddenX, SlideDuration)
        .SetEase(engine::tween::Ease::InBack)
        .SetDelay(delay)
        .SetTarget(t)
        .OnComplete([ref = engine::Ref<WeeklyEventRaceScoreWidget>(this)] {
            if (WeeklyEventRaceScoreWidget* w = ref.get()) w->gameObject().SetActive(false);
        });
}

void WeeklyEventRaceScoreWidget::Show() {
    if (gameObject().activeSelf()) return;
    RefreshText();
    gameObject().SetActive(true);
    engine::Transform& t = transform();
    engine::tween::Kill(t);
    engine::tween::LocalMoveX(t, _position.x, SlideDuration).SetEase(engine::tween::Ease::OutBack).SetTarget(t);
}
