/*
 * Connects the shared reward logic to the jurassic race's manager, screen and reward screen.
 */
#include "events/JurassicRaceRewardManager.h"

#include "events/JurassicRaceManager.h"
#include "events/JurassicRaceRewardScreen.h"
#include "events/JurassicRaceScreen.h"
#include "ui/UIManager.h"

namespace Trevant::Features::JurassicRace {

void JurassicRaceRewardManager::Start() {
    if (!_jurassicRaceManager) _jurassicRaceManager = JurassicRaceManager::Instance();
}

JurassicRaceManager* JurassicRaceRewardManager::Event() const {
    // The fallback repeats the one in Start because this can be called before Start has run.
    return _jurassicRaceManager ? _jurassicRaceManager.get() : JurassicRaceManager::Instance();
}

PoolEventManager* JurassicRaceRewardManager::Manager() const { return Event(); }

PoolEventScreen* JurassicRaceRewardManager::EventScreen() const {
    const JurassicRaceManager* manager = Event();
    // Null without a manager, and also while the manager's screen reference is empty.
    return manager ? manager->GetJurassicRaceScreen() : nullptr;
}

void JurassicRaceRewardManager::OpenRewardScreen(const RewardSettings& reward) {
    auto* ui = Trevant::UISystem::UIManager::Instance();
    if (auto* screen = ui ? ui->OpenScreen<JurassicRaceRewardScreen>() : nullptr) {
        // The reward arrives only after the screen has opened, so UpdateView has to follow to show
        // it.
        screen->_rewardSettings = reward;
        screen->UpdateView();
    }
}

}  // namespace Trevant::Features::JurassicRace
