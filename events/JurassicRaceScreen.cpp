/*
 * Adds the play button, the time-up handling and the way out of a running race to the shared pool
 * screen. It reaches the record and the rewards through the event's manager, so most steps do
 * nothing when there is none.
 */
#include "events/JurassicRaceScreen.h"

#include "events/JurassicRaceManager.h"
#include "events/JurassicRaceRewardManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "race/GameManager.h"

namespace Trevant::Features::JurassicRace {

void JurassicRaceScreen::Awake() {
    PoolEventScreen::Awake();
    if (engine::ui::Button* play = _playButton.get())
        play->onClick.Add(this, &JurassicRaceScreen::Callback_OnPlayButtonClicked);
}

JurassicRaceManager* JurassicRaceScreen::Jurassic() const {
    return _jurassicRaceManager ? _jurassicRaceManager.get() : JurassicRaceManager::Instance();
}

PoolEventManager* JurassicRaceScreen::Manager() const { return Jurassic(); }

// Undoes HideForWin, which may have hidden the button on an earlier opening of the same screen.
void JurassicRaceScreen::OnOpening() { SetActive(_playButton.get(), true); }

void JurassicRaceScreen::OnCountDownEnded() {
    // Writes the time-up state to the record before either branch below acts on it.
    SetTimesUpText();
    JurassicRaceManager* manager = Jurassic();
    JurassicRaceRewardManager* rewards = manager ? manager->RewardManager() : nullptr;
    // A race that has already ended only needs its screen shown again, and not over a running
    // game; otherwise the rewards manager takes over.
    if (rewards && rewards->raceEnded) {
        if (!*GameManager::GameStarted) manager->ShowScreen(0.0f);
    } else if (rewards) {
        rewards->ShowScreen();
    }
}

void JurassicRaceScreen::SetTimesUpText() {
    JurassicRaceManager* manager = Jurassic();
    if (!manager) return;
    if (engine::ui::TextLabel* label = _countDownText.get()) label->SetText(manager->TimesUpText());
    manager->JurassicRaceData().SetState(EventStates::Complete_TimeUp);
}

void JurassicRaceScreen::HideForWin() { SetActive(_playButton.get(), false); }

void JurassicRaceScreen::RaiseOpponentsOnFail() {
    JurassicRaceManager* manager = Jurassic();
    if (!manager) return;
    const int requirement = manager->JurassicRaceKDSettings().GetRaceWinRequirement();
    // The requirement is passed as both of the last arguments: with 5 wins required the call is
    // (3, 5, 5).
    manager->AddOpponenetsProgress(3, requirement, requirement);
}

void JurassicRaceScreen::Callback_OnBackButtonClicked() {
    JurassicRaceManager* manager = Jurassic();
    // During a race, back leaves the race instead of just closing the screen. A failed screen
    // takes the ordinary way even if a race is still marked as playing.
    if (manager && !isFailed && manager->IsPlaying()) {
        manager->LeaveJurassicRace();
        return;
    }
    PoolEventScreen::Callback_OnBackButtonClicked();
}

void JurassicRaceScreen::Callback_OnPlayButtonClicked() {
    if (JurassicRaceManager* manager = Jurassic()) manager->LoadAndPlay();
}

}  // namespace Trevant::Features::JurassicRace
