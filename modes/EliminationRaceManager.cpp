/*
 * Runs the qualifying rounds of a cup, from sizing the field to leaving for the next round or the
 * menu. Racers are reported at the finish; the player's report freezes the finish order and starts
 * EndRace_CO, which opens the round's screen. The ways out then book the result in CupManager and
 * rebuild the level under the loading cover. Round sizes are computed from the cup's progress on
 * each call, so the order of resetting, booking and generating decides which round's numbers are
 * read. ResetPerLevel passes the qualified bots on to the next round.
 */
#include "modes/EliminationRaceManager.h"

#include <algorithm>

#include "core/EventBus.h"
#include "core/data/DataManager.h"
#include "core/features/FeatureManager.h"
#include "course/LevelManager.h"
#include "course/SceneManager.h"
#include "modes/CupManager.h"
#include "modes/CupRouletteManager.h"
#include "modes/EliminationRaceEnvironmentManager.h"
#include "modes/EliminationRaceScreen.h"
#include "platform/storage/KeyValueStore.h"
#include "race/BotManager.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"
#include "racers/CharController.h"
#include "racers/LandingObjectivesManager.h"
#include "racers/PathFollower.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "ui/UIManager.h"
#include "ui/loading/LoadingView.h"

namespace Trevant::Features::EliminationRace {

namespace {

const EliminationRaceRemoteConfiguration& Record() { return FeatureManager::Configuration().EliminationRace.Config(); }

// The record's arrays are read with clamped indexes: rounds past the array reuse its last entry.
int Clamped(const std::vector<int>& spots, int index) {
    // An empty array gives 0, which makes the target 0, so nobody qualifies by position.
    if (spots.empty()) return 0;
    return spots[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(spots.size()) - 1))];
}

// Condition handed to the loading view. A missing level manager counts as loaded, so there is
// nothing to wait for in that case.
bool LevelLoaded() {
    const LevelManager* level = LevelManager::Instance();
    return !level || level->IsLoaded();
}

// Must come before the loading view is shown; otherwise LevelLoaded would still answer true for
// the level being left.
void SetLevelUnloaded() {
    if (auto* level = LevelManager::Instance()) level->SetLevelLoaded(false);
}

}  // namespace

void EliminationRaceManager::Start() {
    if (!IsEnabled()) return;
    // A cup interrupted by quitting the game starts again from its first round.
    if (auto* cups = CupManager::Instance()) cups->ResetCurrentCupProgress();
    OnInitialized->Raise();
}

bool EliminationRaceManager::IsEnabled() const {
    return static_cast<bool>(FeatureManager::Configuration().EliminationRace);
}

bool EliminationRaceManager::EnableOnboardingCup() const {
    const CupManager* cups = CupManager::Instance();
    // Without a cup manager the current cup is treated as the first one, so the record's flag
    // decides alone.
    return Record().EnableOnboardingCup && (!cups || cups->CurrentCupNumber() == 1);
}

int EliminationRaceManager::GetPlayerStartAmount() const {
    return EnableOnboardingCup() ? Record().OnboardingPlayerStartAmount : Record().PlayerStartAmount;
}

const std::vector<int>& EliminationRaceManager::GetQualifyingSpots() const {
    return EnableOnboardingCup() ? Record().OnboardingQualifyingSpots : Record().QualifyingSpots;
}

bool EliminationRaceManager::ChangeLevelToRound() const { return IsEnabled() && Record().ChangeLevelToRound; }

int EliminationRaceManager::LevelRace() const {
    const CupManager* cups = CupManager::Instance();
    const CupData* cup = cups ? cups->CurrentCup() : nullptr;
    return cup ? cup->GetProgress() : 1;
}

bool EliminationRaceManager::IsLastRace() const {
    const CupManager* cups = CupManager::Instance();
    const CupData* cup = cups ? cups->CurrentCup() : nullptr;
    return cup && cup->IsLastRace();
}

// Rounds count from 1 and the array from 0. With spots {8, 4, 1}, round 2 reads index 1 and has a
// target of 4; round 5 is clamped to the last entry, 1.
int EliminationRaceManager::QualificationTarget() const { return Clamped(GetQualifyingSpots(), LevelRace() - 1); }

int EliminationRaceManager::GetPlayersCount() const {
    const int round = LevelRace();
    // The field is whoever passed the round before, hence the offset of 2. With spots {8, 4, 1},
    // round 2 reads index 0 and has 8 racers, and round 3 reads index 1 and has 4.
    return round == 1 ? GetPlayerStartAmount() : Clamped(GetQualifyingSpots(), round - 2);
}

int EliminationRaceManager::GetMainPlayerPosition() const {
    // A field of 15 puts the player at index 7 in round 1. Later rounds use the finish position of
    // the last one, which is why ResetPerLevel leaves _mainPlayerPosition alone.
    return LevelRace() == 1 ? GetPlayersCount() / 2 : _mainPlayerPosition;
}

void EliminationRaceManager::SetQualifiedCount(int value) {
    // The value is added, not assigned: with a target of 4, a count of 4 plus 1 stays 4. Passing 0
    // announces the present count without changing it.
    _qualifiedCount = std::min(_qualifiedCount + value, QualificationTarget());
    OnQualifiedUpdate->Raise(_qualifiedCount);
}

void EliminationRaceManager::ReportPlayerQualification(Controller::CharController* racer) {
    if (!racer || !IsEnabled() || _qualificationEnded) return;
    if (LevelManager::CurrentMode() != LevelMode::Normal) return;
    // A racer reported twice must not take two qualifying places.
    for (const auto& reported : _reportedPlayers)
        if (reported.get() == racer) return;
    _reportedPlayers.emplace_back(racer);
    SetQualifiedCount(1);
    if (!racer->IsPlayer()) return;
    // The order is frozen before EndRace, because the routine reads _mainPlayerPosition to decide
    // whether the player qualified. Bots that finish later are not added to the frozen order.
    SetAllPlayersInOrder(-1);
    EndRace(false);
}

void EliminationRaceManager::SetAllPlayersInOrder(int forcedMainPlayerPosition) {
    const RaceManager* race = RaceManager::Instance();
    _mainPlayerPosition =
        forcedMainPlayerPosition < 0 ? (race ? race->GetPlayerFinishPosition() : 0) : forcedMainPlayerPosition;
    if (race)
        for (const RaceManager::Racer& finished : race->FinishedCharacters())
            if (const Controller::CharController* racer = finished.get()) _allPlayers.push_back(racer->GetProfile());
    const int count = static_cast<int>(_allPlayers.size());
    // A forced position can lie beyond the racers that have finished. An empty list gives -1 here,
    // which the tests before the erase below rule out.
    if (_mainPlayerPosition >= count) _mainPlayerPosition = count - 1;
    const int target = QualificationTarget();
    // Limits the list to the racers ahead of the last finisher when fewer than the target have
    // come in. With 3 finished, a target of 4 and the player at index 2, kept is 2: both bots, and
    // the player is already left out. The outer max covers an empty list, where count - 1 is
    // negative.
    const int kept = std::max(0, std::min(target, count - 1));
    _qualifiedPlayers.assign(_allPlayers.begin(), _allPlayers.begin() + kept);
    // The list is for bots, so the player is taken out if he is in it. With 10 finished, a target
    // of 4 and the player at index 2, four are kept and three remain.
    if (_mainPlayerPosition >= 0 && _mainPlayerPosition < target && _mainPlayerPosition < kept)
        _qualifiedPlayers.erase(_qualifiedPlayers.begin() + _mainPlayerPosition);
}

void EliminationRaceManager::EndRace(bool forced) {
    if (_qualificationEnded) return;
    StartRoutine(EndRace_CO(forced));
}

engine::Routine EliminationRaceManager::EndRace_CO(bool forced) {
    if (const auto* landing = LandingObjectivesManager::Instance(); landing && landing->IsEnabled()) {
        const engine::Ref<const LandingObjectivesManager> ref(landing);
        // The screen waits until the landing reward has been received. The wait also ends if the
        // objectives manager goes away, as its flag could then no longer change.
        const engine::WaitUntil rewarded([ref] { return !ref || ref->IsRewardReceived; });
        co_await rewarded;
    }
    // Set after the wait, so bots that finish while the reward is pending still raise the
    // qualified count.
    _qualificationEnded = true;
    const bool qualified = IsMainPlayerQualified();
    if (auto* ui = Trevant::UISystem::UIManager::Instance())
        if (auto* screen = ui->OpenScreen<EliminationRaceScreen>()) screen->Show(qualified, _mainPlayerPosition, forced);
    if (qualified) {
        // A round replayed after an elimination does not count again.
        const CupManager* cups = CupManager::Instance();
        if (cups && cups->GetCurrentRaceNumber() > DataManager::GetRaceSettings().RaceNum) IncreaseRaceNum();
        EventBus::PlayerQualifiedEvent->Raise();
    }
    RaceManager::MissionsReport(_mainPlayerPosition, qualified);
}

void EliminationRaceManager::ShowEliminationEnvironment(int mainPlayerPosition) {
    if (EliminationRaceEnvironmentManager* environment = eliminationEnvironment.get())
        environment->Show(mainPlayerPosition);
    if (auto* course = Marquel::SceneManager::Instance()) course->Clear();
    CleanLevel();
}

void EliminationRaceManager::HideEliminationEnvironment() {
    if (EliminationRaceEnvironmentManager* environment = eliminationEnvironment.get()) environment->Hide();
}

void EliminationRaceManager::CleanLevel() {
    if (auto* bots = BotManager::Instance()) bots->DeleteBots();
}

void EliminationRaceManager::NextLevel() {
    auto* cups = CupManager::Instance();
    if (IsLastRace()) {
        if (cups) cups->CompleteCurrentCup();
        if (FeatureManager::Configuration().CupRoulette)
            if (auto* roulette = CupRoulette::CupRouletteManager::Instance()) roulette->wasCurrentCupFailedOrLeft = false;
    } else if (cups) {
        cups->AddCurrentCupProgress();
    }
    // Raised after the cup has been updated, so listeners see the new progress.
    EventBus::OnNextLevel->Raise();
}

void EliminationRaceManager::IncreaseRaceNum() {
    ::RaceSettings record = DataManager::GetRaceSettings();
    ++record.RaceNum;
    DataManager::SetRaceSettings(record);
    // Saved at once, so the new number does not depend on a later save.
    engine::storage::KeyValueStore::Save();
}

void EliminationRaceManager::ResetPerLevel() {
    _qualificationEnded = false;
    _qualifiedCount = 0;
    _reportedPlayers.clear();
    SetQualifiedCount(0);
    // Has to come before the clear below, or the next round would get no bots. For the same reason
    // a second call in a row empties the list handed on, because _qualifiedPlayers is already
    // empty by then.
    CopyQualifiedPlayersPreviousRace();
    _allPlayers.clear();
    _qualifiedPlayers.clear();
}

void EliminationRaceManager::ResetPerCup() {
    if (auto* cups = CupManager::Instance()) cups->ResetCurrentCupProgress();
    ResetPerLevel();
    _reportedPlayers.clear();
    _qualifiedCount = 0;
}

// Only the newest round's qualifiers are ever read, so the older rounds' lists are not kept.
void EliminationRaceManager::CopyQualifiedPlayersPreviousRace() { qualifiedPlayersPreviousRace = _qualifiedPlayers; }

void EliminationRaceManager::LeaveToNextRace() {
    ResetPerLevel();
    SetLevelUnloaded();
    Trevant::Common::View::LoadingView::Show(
        [] {
            auto* self = EliminationRaceManager::Instance();
            if (!self) return;
            // Progress is booked before the level is generated, since the target and the field
            // size are computed from it. Done the other way round, the new level would be built
            // with the numbers of the round just left.
            self->NextLevel();
            self->HideEliminationEnvironment();
            if (auto* game = GameManager::Instance()) {
                game->OnEndlessReplayClick();
                game->GenerateAndPlay();
            }
            if (auto* player = PlayerController::Instance()) player->SetTransports();
        },
        LevelLoaded, true, true);
}

void EliminationRaceManager::TransitionToMainMenu() {
    SetLevelUnloaded();
    Trevant::Common::View::LoadingView::Show(
        [] {
            if (auto* self = EliminationRaceManager::Instance()) self->LeaveToMainMenu();
        },
        LevelLoaded, true, true);
}

void EliminationRaceManager::LeaveToMainMenu() {
    GameManager* game = GameManager::Instance();
    // Reported first, while the round and the cup progress are still in place; ResetPerCup clears
    // them next.
    if (game) game->TrackGameEndWithFailure();
    ResetPerCup();
    HideEliminationEnvironment();
    if (game) game->OnExitFromFailureClick();
}

void EliminationRaceManager::LeaveAfterCardPack() {
    // Booked before the menu transition, because LeaveToMainMenu resets the current cup's
    // progress. After a last round the cup is thus completed before that reset.
    NextLevel();
    TransitionToMainMenu();
}

void EliminationRaceManager::ForceCompleteRace(int playerPosition) {
    if (!IsEnabled() || _qualificationEnded) return;
    _reportedPlayers.clear();
    _qualifiedCount = 0;
    PlayerController* player = PlayerController::Instance();
    Controller::CharController* racer = player ? player->characterController.get() : nullptr;
    if (auto* race = RaceManager::Instance(); race && racer) race->OnCharReachFinishLine(racer);
    if (racer) {
        if (PathFollower* follower = racer->GetPathFollower()) follower->StopFollow();
        racer->StopCharacter();
    }
    if (auto* game = GameManager::Instance()) game->RaceFinished(false);
    // A position past the end of the frozen order is pulled back to its last entry, and a negative
    // one falls back to the place the race itself recorded.
    SetAllPlayersInOrder(playerPosition);
    EndRace(true);
}

}  // namespace Trevant::Features::EliminationRace
