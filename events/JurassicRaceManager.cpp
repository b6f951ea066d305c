/*
 * Drives the jurassic race event from main-menu and race signals. At the main menu a status check
 * activates the event, settles one whose time has run out, or shows a finished result. LoadAndPlay
 * and LeaveJurassicRace switch between the jurassic and normal levels under the loading view, and
 * `_isPlaying` marks the races whose finish counts. State and progress are kept in `_eventData`,
 * and finishes are ignored until Initialize has gone through.
 */
#include "events/JurassicRaceManager.h"

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "course/LevelManager.h"
#include "events/JurassicRaceButtonView.h"
#include "events/JurassicRaceRewardManager.h"
#include "events/JurassicRaceScreen.h"
#include "events/WeeklyEventOpponentDifficultyHelper.h"
#include "platform/tween/Tweens.h"
#include "race/GameManager.h"
#include "screens/MainMenuScreen.h"
#include "services/AnalyticsController.h"
#include "ui/UIManager.h"
#include "ui/loading/LoadingView.h"
#include "ui/navigation/NavigationBar.h"

namespace Trevant::Features::JurassicRace {

namespace {

using Trevant::UISystem::UIManager;

// Every participant of the event races at the normal difficulty.
constexpr int kNormalDifficulty = static_cast<int>(::WeeklyEventOpponentDifficulty::Normal);

// A missing level manager counts as loaded, so the loading view is not left waiting for a level
// nobody will report.
bool LevelLoaded() {
    const LevelManager* level = LevelManager::Instance();
    return !level || level->IsLoaded();
}

}  // namespace

JurassicRaceManager::JurassicRaceManager() : PoolEventManager(_jurassicRacePlayerDataSuffix) {}

PoolEventRewardManager* JurassicRaceManager::Rewards() const { return RewardManager(); }

void JurassicRaceManager::Awake() {
    SingletonMB::Awake();
    EventBus::OnMainMenu->Add(this, &JurassicRaceManager::Initialize);
    EventBus::OnFinishPosition->Add(this, &JurassicRaceManager::OnLevelEnd);
}

void JurassicRaceManager::OnDestroy() {
    EventBus::OnMainMenu->Remove(this, &JurassicRaceManager::Initialize);
    EventBus::OnFinishPosition->Remove(this, &JurassicRaceManager::OnLevelEnd);
    // These two handlers are added by Initialize, not by Awake, so they are removed only if it got
    // that far.
    if (_listening) {
        EventBus::OnMainMenu->Remove(this, &JurassicRaceManager::OnMainMenu);
        EventBus::OnStartButton->Remove(this, &JurassicRaceManager::OnGamePlayed);
        _listening = false;
    }
}

bool JurassicRaceManager::IsEnabled() { return static_cast<bool>(FeatureManager::Configuration().JurassicRace); }

bool JurassicRaceManager::IsPlaying() const { return _isPlaying && IsEnabled(); }

void JurassicRaceManager::Initialize() {
    if (_isInitialized || !IsEnabled()) return;
    // Outside its window the attempt repeats at every main menu. A result stored by an earlier
    // run and not yet claimed is taken up at once rather than a window later.
    if (!IsEventsPageCheatActivated() && !_jurassicRaceKDSettings.GetIsEventAvailable() &&
        !IsEndState(_eventData.GetState()))
        return;
    // The flag keeps the handlers from being added twice should Initialize get here again.
    if (!_listening) {
        EventBus::OnMainMenu->Add(this, &JurassicRaceManager::OnMainMenu);
        EventBus::OnStartButton->Add(this, &JurassicRaceManager::OnGamePlayed);
        _listening = true;
    }
    InitializePlayers();
}

void JurassicRaceManager::InitializePlayers() {
    CreateParticipants(kNormalDifficulty);
    JurassicRaceStatusCheck();
    // Set before the signal is raised, so listeners that ask IsInitialized get true.
    _isInitialized = true;
    OnInitialized.Raise();
}

void JurassicRaceManager::OnMainMenu() {
    // Games were played but the event was never marked as visited, so the visit is made up for
    // here.
    if (!_eventData.IsEventVisited() && _eventData.GamesPlayed.Value() > 0 &&
        _eventData.GetState() != EventStates::Unavailable)
        AutoVisitEvent();
    const JurassicRaceRewardManager* rewards = RewardManager();
    // Once the rewards manager has ended the race, the check is skipped; otherwise each return to
    // the menu would queue the result screen again.
    if (!rewards || !rewards->raceEnded) JurassicRaceStatusCheck();
}

PoolEventButtonView* JurassicRaceManager::Button() const { return _jurassicRaceButtonView.get(); }

void JurassicRaceManager::JurassicRaceStatusCheck() {
    if (IsEventsPageCheatActivated() ||
        (_eventData.GetState() == EventStates::Unavailable && _jurassicRaceKDSettings.GetIsEventAvailable()))
        ActivateEvent();
    // The zero delay moves the decision out of the current call. Game start and event state are
    // read when it runs, so it sees an activation made above and gives way to a race started
    // meanwhile.
    engine::tween::DelayedCall(
        0.0f,
        [this] {
            if (*GameManager::GameStarted) return;
            const EventStates state = _eventData.GetState();
            // The record still says activated although the active period is over, which means the
            // time ran out unnoticed, for example while the game was closed.
            if (state == EventStates::Activated && !_jurassicRaceKDSettings.GetIsEventActive())
                SetTimesUp();
            else if (MainMenuIsCurrent() && IsEndState(state))
                ShowScreen(_JurassicRaceConfiguration.AutoShowScreenDelay());
        },
        true)
        .SetTarget(*this);
    // Read at once, unlike the delayed check, so an event activated a moment ago gets its button
    // straight away.
    if (_eventData.GetState() == EventStates::Activated)
        if (JurassicRaceButtonView* button = _jurassicRaceButtonView.get()) button->Show();
}

void JurassicRaceManager::OpenEventScreen() {
    if (UIManager* ui = UIManager::Instance()) ui->OpenScreen<JurassicRaceScreen>();
}

void JurassicRaceManager::SetTimesUp() {
    // The end state is settled before the screen is asked for, so the screen opens on the finished
    // result.
    if (JurassicRaceRewardManager* rewards = RewardManager()) rewards->SetEndRace(EventStates::Complete_TimeUp);
    ShowScreen(_JurassicRaceConfiguration.AutoShowScreenDelay());
}

// Counts a finished race. A position of 2 or lower adds one win to the player, while the
// opponents' progress is drawn whatever the player's position.
void JurassicRaceManager::OnLevelEnd(int position) {
    if (!IsEnabled() || !_jurassicRaceKDSettings.GetIsEventAvailable() || !_isInitialized) return;
    if (!_isPlaying) return;
    if (position <= 2)
        if (EventPlayerData* player = MainPlayerData()) AddProgress(*player, 1);
    AddOpponenetsProgress(2, 1, 3);
}

void JurassicRaceManager::AddProgressBasedOnLastPlayingDate() {
    // The number of intervals missed becomes the last argument: after 4 of them the call is (3, 0,
    // 4), and with none nothing is drawn.
    if (const int steps = IntervalsSinceLastPlayed(); steps > 0) AddOpponenetsProgress(3, 0, steps);
}

void JurassicRaceManager::LoadAndPlay() {
    _isPlaying = true;
    _eventData.SetLastPlayedDate();
    // Must come before the loading view, which is given LevelLoaded as a condition: a true left
    // from the previous level would satisfy it before the new one is ready.
    if (LevelManager* level = LevelManager::Instance()) level->SetLevelLoaded(false);
    _eventData.VisitEvent();
    Trevant::Common::View::LoadingView::Show(
        [] {
            // The level is switched first because GenerateAndPlay has to build the jurassic one.
            if (LevelManager* level = LevelManager::Instance()) level->SwitchToJurassic();
            if (GameManager* game = GameManager::Instance()) {
                game->OnEndlessReplayClick();
                game->GenerateAndPlay();
            }
            EventBus::OnJurassicRacePlay->Raise();
        },
        LevelLoaded, true, true);
}

void JurassicRaceManager::LeaveJurassicRace() {
    // Cleared ahead of the loading view, so a finish reported from here on no longer counts for
    // the event.
    _isPlaying = false;
    Trevant::Common::View::LoadingView::Show(
        [] {
            if (LevelManager* level = LevelManager::Instance()) level->SwitchToNormal();
        },
        LevelLoaded, true, true);
}

void JurassicRaceManager::CloseEvent() {
    // Tracked first, while the record still holds the final state and progress that the next lines
    // reset.
    AnalyticsController::TrackJurassicRaceComplete(_eventData);
    _eventData.SetState(EventStates::Unavailable);
    if (JurassicRaceButtonView* button = _jurassicRaceButtonView.get()) button->Hide();
    CleanAll();
    // From inside a race, leaving it is the way back; the menu tab is opened only when no race is
    // running.
    if (*GameManager::GameStarted || (_isPlaying && IsEnabled())) {
        LeaveJurassicRace();
        return;
    }
    if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->OpenTab<MainMenuScreen>();
}

}  // namespace Trevant::Features::JurassicRace
