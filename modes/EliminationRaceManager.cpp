#include "modes/EliminationRaceManager.h"

#include <algorithm>

#include "core/features/FeatureManager.h"
#include "course/LevelManager.h"
#include "modes/CupManager.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"
#include "racers/CharController.h"
#include "ui/loading/LoadingView.h"

namespace Trevant::Features::EliminationRace {

namespace {

const EliminationRaceRemoteConfiguration& Record() { return FeatureManager::Configuration().EliminationRace.Config(); }

int Clamped(const std::vector<int>& spots, int index) {
    if (spots.empty()) return 0;
    return spots[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(spots.size()) - 1))];
}

}  // namespace

bool EliminationRaceManager::IsEnabled() const {
    return static_cast<bool>(FeatureManager::Configuration().EliminationRace);
}

bool EliminationRaceManager::EnableOnboardingCup() const {
    const CupManager* cups = CupManager::Instance();
    return Record().EnableOnboardingCup && (!cups || cups->CurrentCupNumber() == 1);
}

int EliminationRaceManager::GetPlayerStartAmount() const {
    return EnableOnboardingCup() ? Record().OnboardingPlayerStartAmount : Record().PlayerStartAmount;
}

const std::vector<int>& EliminationRaceManager::GetQualifyingSpots() const {
    return EnableOnboardingCup() ? Record().OnboardingQualifyingSpots : Record().QualifyingSpots;
}

int EliminationRaceManager::LevelRace() const {
    const CupManager* cups = CupManager::Instance();
    const CupData* cup = cups ? cups->CurrentCup() : nullptr;
    return cup ? cup->GetProgress() : 1;
}

int EliminationRaceManager::QualificationTarget() const { return Clamped(GetQualifyingSpots(), LevelRace() - 1); }

int EliminationRaceManager::GetPlayersCount() const {
    const int round = LevelRace();
    return round == 1 ? GetPlayerStartAmount() : Clamped(GetQualifyingSpots(), round - 2);
}

int EliminationRaceManager::GetMainPlayerPosition() const {
    return LevelRace() == 1 ? GetPlayersCount() / 2 : _mainPlayerPosition;
}

void EliminationRaceManager::SetQualifiedCount(int value) {
    _qualifiedCount = std::min(_qualifiedCount + value, QualificationTarget());
}

bool EliminationRaceManager::ChangeLevelToRound() const {
    return IsEnabled() && FeatureManager::Configuration().EliminationRace.Config().ChangeLevelToRound;
}

// The per-cup round state and the round's scenery come with the elimination race's screens.
void EliminationRaceManager::LeaveToMainMenu() {
    GameManager* game = GameManager::Instance();
    if (game) game->TrackGameEndWithFailure();
    ResetPerLevel();
    if (game) game->OnExitFromFailureClick();
}

void EliminationRaceManager::TransitionToMainMenu() {
    if (auto* level = LevelManager::Instance()) level->SetLevelLoaded(false);
    Trevant::Common::View::LoadingView::Show(
        [] {
            if (auto* self = EliminationRaceManager::Instance()) self->LeaveToMainMenu();
        },
        [] {
            const LevelManager* level = LevelManager::Instance();
            return !level || level->IsLoaded();
        },
        true, true);
}

void EliminationRaceManager::ResetPerLevel() {
    _qualifiedCount = 0;
    _qualificationEnded = false;
    _reportedPlayers.clear();
}

void EliminationRaceManager::ReportPlayerQualification(Controller::CharController* racer) {
    if (!racer || !IsEnabled() || _qualificationEnded) return;
    const auto* level = LevelManager::Instance();
    if (level && level->Mode != LevelMode::Normal) return;
    for (const auto& reported : _reportedPlayers)
        if (reported.get() == racer) return;
    _reportedPlayers.emplace_back(racer);
    SetQualifiedCount(1);
    if (!racer->IsPlayer()) return;
    // The player's finish freezes its position; the round's screen and lists come with the rounds.
    const auto* race = RaceManager::Instance();
    const int finished = race ? static_cast<int>(race->FinishedCharacters().size()) : 0;
    _mainPlayerPosition = race ? race->GetPlayerFinishPosition() : 0;
    if (finished > 0 && _mainPlayerPosition >= finished) _mainPlayerPosition = finished - 1;
}

}  // namespace Trevant::Features::EliminationRace
