/*
 * Fills in the parts of the pool event screen that differ for this event: the sliding decorations,
 * the time-up text, the row icon and the changes for a win or a loss. The end of the countdown is
 * the turning point: it stores the time-up state, which the label and the raising of opponents
 * then read. The manager is looked up through Event and may be null, in which case each step does
 * nothing.
 */
#include "events/CollectToWinEventScreen.h"

#include <algorithm>

#include "events/CollectToWinEventManager.h"
#include "events/CollectToWinEventRewardManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "race/GameManager.h"
#include "ui/UiBuilding.h"

namespace Trevant::Features::CollectToWinEvent {

namespace {

// With the delay below, the slide ends 1.25 seconds after it is requested.
constexpr float kIntroDuration = 1.0f;
constexpr float kIntroDelay = 0.25f;

// Shifts the decoration at once, then moves it back by the same amount, so it ends where the
// layout put it. With from = 100 and a y of 500 it jumps to 600, waits there for the delay and
// travels -100 back to 500.
void SlideIn(engine::ui::Image* decoration, float from) {
    if (!decoration) return;
    engine::Transform& moved = decoration->transform();
    engine::Vector3 start = moved.localPosition();
    start.y += from;
    moved.SetLocalPosition(start);
    engine::tween::BlendableLocalMoveBy(moved, engine::Vector3(0.0f, -from, 0.0f), kIntroDuration)
        .SetDelay(kIntroDelay)
        .SetEase(engine::tween::Ease::OutBounce)
        .SetTarget(*decoration);
}

}  // namespace

CollectToWinEventManager* CollectToWinEventScreen::Event() const {
    return _collectToWinEventManager ? _collectToWinEventManager.get() : CollectToWinEventManager::Instance();
}

PoolEventManager* CollectToWinEventScreen::Manager() const { return Event(); }

// Opposite signs: the top decoration comes down from above and the bottom one up from below.
void CollectToWinEventScreen::DoIntroAnimation() {
    SlideIn(_topDecoration.get(), IntroOffset);
    SlideIn(_bottomDecoration.get(), -IntroOffset);
}

void CollectToWinEventScreen::SetFinishTimerText() {
    const CollectToWinEventManager* manager = Event();
    engine::ui::TextLabel* label = _countDownText.get();
    if (!manager || !label) return;
    // In any other state the label is cleared, so no old text stays on it.
    label->SetText(manager->CollectToWinEventData().GetState() == EventStates::Complete_TimeUp ? manager->TimesUpText()
                                                                                                : std::string());
}

void CollectToWinEventScreen::OnCountDownEnded() {
    CollectToWinEventManager* manager = Event();
    if (!manager) return;
    // Must come before SetFinishTimerText, which writes the text only in this state.
    manager->CollectToWinEventData().SetState(EventStates::Complete_TimeUp);
    SetFinishTimerText();
    CollectToWinEventRewardManager* rewards = manager->RewardManager();
    if (!rewards) return;
    // With the race already ended, the event screen is shown without delay, but not while a game
    // is running. Otherwise the rewards manager shows its screen.
    if (rewards->raceEnded) {
        if (!*GameManager::GameStarted) manager->ShowScreen(0.0f);
        return;
    }
    rewards->ShowScreen();
    engine::Log::Error("should show reward screen");
}

std::shared_ptr<engine::render::Sprite> CollectToWinEventScreen::RowProgressIcon() const {
    const CollectToWinEventManager* manager = Event();
    if (!manager) return nullptr;
    // Looked up from the current skin at each call, so the rows follow a change of pick-up.
    return Trevant::UISystem::Building::NamedSprite(manager->Config().Skin().GetCollectible().CollectibleSprite);
}

void CollectToWinEventScreen::HideForWin() { SetActive(_backButton.get(), false); }

// Acts only after time-up.
void CollectToWinEventScreen::RaiseOpponentsOnFail() {
    CollectToWinEventManager* manager = Event();
    if (!manager || manager->CollectToWinEventData().GetState() != EventStates::Complete_TimeUp) return;
    const CollectToWinEventRewardManager* rewards = manager->RewardManager();
    // Fills up the three winning places: with 1 winner, 2 opponents are raised; with 3 or more,
    // none. A missing rewards manager counts as no winners.
    const int missing = std::max(0, 3 - (rewards ? rewards->GetWinnersCount() : 0));
    // Passed as both bounds below, so the gain is the full requirement and not a random part of
    // it.
    const int requirement = manager->CollectToWinEventKDSettings().GetRaceWinRequirement();
    // Opponents already at the target may be drawn again.
    if (missing > 0) manager->AddOpponenetsProgress(missing, requirement, requirement);
}

void CollectToWinEventScreen::DressFailScreen() {
    // Switches off the whole object, not just the image component.
    if (engine::ui::Image* icon = _descriptionIcon.get()) icon->gameObject().SetActive(false);
}

}  // namespace Trevant::Features::CollectToWinEvent
