/*
 * Shows the points earned for a finish position and plays their transfer to the score widget. The
 * panel listens for the points event from Awake on, even while hidden, and keeps the last values.
 * Show fades it in, ShowRaceAnimation counts the label down while stars fly, and Hide fades it out
 * before deactivating it. The points must have arrived before ShowRaceAnimation runs, since it
 * reads the stored number.
 */
#include "events/WeeklyEventEliminationScreenInfoController.h"

#include <string>

#include "events/WeeklyEventManager.h"
#include "events/WeeklyEventRaceScoreWidget.h"
#include "events/WeeklyEventUIUtils.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/TemplateRegistry.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiTweens.h"

namespace {

constexpr float FadeInDuration = 0.3f;
constexpr float FadeOutDuration = 0.1f;
constexpr float CountDelay = 0.5f;
constexpr float CountDuration = 0.6f;
// Measured from the same moment as CountDelay, so the stars leave 0.1 s after the number starts to
// fall.
constexpr float FlightDelay = 0.6f;

}  // namespace

void WeeklyEventEliminationScreenInfoController::Awake() {
    _flyingStarsAnimator = std::make_unique<FlyingCollectiblesAnimator>();
    if (engine::ui::CanvasGroup* group = canvasGroup.get()) group->SetAlpha(0.0f);
    if (WeeklyEventManager* weekly = WeeklyEventManager::Instance()) {
        // The subscription is made before the object is deactivated below, and it stays in place
        // until OnDestroy.
        weekly->WeeklyEventPointsForPositionEarned.Add(this, &WeeklyEventEliminationScreenInfoController::OnPointsEarned);
        _listening = true;
    }
    gameObject().SetActive(false);
}

void WeeklyEventEliminationScreenInfoController::OnDestroy() {
    if (_flyingStarsAnimator) _flyingStarsAnimator->ClearPool();
    if (_listening)
        if (WeeklyEventManager* weekly = WeeklyEventManager::Instance())
            weekly->WeeklyEventPointsForPositionEarned.Remove(this, &WeeklyEventEliminationScreenInfoController::OnPointsEarned);
    // Clearing the flag keeps a second call from trying to remove the handler again.
    _listening = false;
}

void WeeklyEventEliminationScreenInfoController::OnPointsEarned(int position, int points) {
    _positionInRace = position;
    _pointsForPosition = points;
}

void WeeklyEventEliminationScreenInfoController::Show() {
    if (!WeeklyEventManager::IsEventUIEnabledNow()) return;
    engine::ui::CanvasGroup* group = canvasGroup.get();
    // A fade-out still running would hide the panel again when it ends.
    if (group) {
        engine::tween::Kill(*group);
        group->SetAlpha(0.0f);
    }
    // Alpha is already 0 here, so activating the panel doesn't flash it at full strength before
    // the fade starts.
    gameObject().SetActive(true);
    if (group) engine::ui::TweenFade(*group, 1.0f, FadeInDuration).SetEase(engine::tween::Ease::OutQuad);
}

void WeeklyEventEliminationScreenInfoController::Hide() {
    if (!WeeklyEventManager::IsEventUIEnabledNow()) return;
    // The panel may be destroyed during the fade, hence the checked Ref. The same function runs
    // directly when there is no canvas group to fade.
    auto done = [ref = engine::Ref<WeeklyEventEliminationScreenInfoController>(this)] {
        if (auto* panel = ref.get()) panel->gameObject().SetActive(false);
    };
    if (engine::ui::CanvasGroup* group = canvasGroup.get()) {
        // A fade-in that is still running would pull alpha back towards 1 against this one.
        engine::tween::Kill(*group);
        engine::ui::TweenFade(*group, 0.0f, FadeOutDuration).SetEase(engine::tween::Ease::InQuad).OnComplete(done);
    } else {
        done();
    }
}

void WeeklyEventEliminationScreenInfoController::ShowRaceAnimation(WeeklyEventRaceScoreWidget* raceScoreWidget,
                                                                   const engine::Vector3& destinationPosition) {
    // A negative value hides the panel and plays nothing. Zero passes this check and shows "+0".
    if (_pointsForPosition < 0) {
        Hide();
        return;
    }
    _raceScoreWidget = raceScoreWidget;
    engine::ui::TextLabel* label = bonusStarsText.get();
    if (label) label->SetText("+" + std::to_string(_pointsForPosition));
    // The template is looked up once and reused; if the lookup found nothing, the next call tries
    // again.
    if (!_starTemplate) _starTemplate = engine::TemplateRegistry::Current().Find(StarTemplateName);
    // For 10 points the label holds "+10" for 0.5 s, then falls to "+0" over 0.6 s, ending 1.1 s
    // after this call.
    if (label)
        engine::tween::Virtual<int>(_pointsForPosition, 0, CountDuration,
                                    [ref = engine::Ref<engine::ui::TextLabel>(label)](const int& value) {
                                        if (auto* l = ref.get()) l->SetText("+" + std::to_string(value));
                                    })
            .SetDelay(CountDelay)
            .SetTarget(*label);
    // The stars start at the label, or at the panel's own position when there is no label.
    const engine::Vector3 start = label ? label->transform().position() : transform().position();
    // The widget is held by a checked Ref because it can disappear while the stars are in the air;
    // the vibration happens either way.
    _flyingStarsAnimator->PlayAnimation(_starTemplate, vfxContainer.get(), start, destinationPosition, _pointsForPosition,
                                        nullptr,
                                        [ref = engine::Ref<WeeklyEventRaceScoreWidget>(raceScoreWidget)] {
                                            WeeklyEventUIUtils::VibrateButtonUI();
                                            if (auto* widget = ref.get()) widget->OnStarCollected();
                                        },
                                        FlightDelay);
}
