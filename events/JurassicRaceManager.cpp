#include "events/JurassicRaceManager.h"

#include "debug/CheatsManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "core/time/RealDateTime.h"
#include "course/LevelManager.h"
#include "events/JurassicRaceButtonView.h"
#include "events/JurassicRaceRewardManager.h"
#include "events/JurassicRaceScreen.h"
#include "events/WeeklyEventOpponentDifficultyHelper.h"
#include "platform/runtime/Random.h"
#include "platform/tween/Tweens.h"
#include "race/GameManager.h"
#include "screens/MainMenuScreen.h"
#include "services/AnalyticsController.h"
#include "ui/UIManager.h"
#include "ui/loading/LoadingView.h"
#include "ui/navigation/NavigationBar.h"

namespace Trevant::Features::JurassicRace {

bool JurassicRaceManager::IsEventsPageCheatActivated() {
    const CheatsManager* cheats = CheatsManager::Instance();
    return cheats && cheats->IsEventsPageCheatActivated;
}

namespace {

using Trevant::UISystem::UIManager;

// Every participant of the event races at the normal difficulty.
constexpr int kNormalDifficulty = static_cast<int>(::WeeklyEventOpponentDifficulty::Normal);

bool IsEndState(EventStates state) {
    return state == EventStates::Complete_Win || state == EventStates::Complete_Loose ||
           state == EventStates::Complete_TimeUp;
}

bool LevelLoaded() {
    const LevelManager* level = LevelManager::Instance();
    return !level || level->IsLoaded();
}

}  // namespace

JurassicRaceManager::JurassicRaceManager() : _JurassicRaceConfiguration() {}

void JurassicRaceManager::Awake() {
    SingletonMB::Awake();
    EventBus::OnMainMenu->Add(this, &JurassicRaceManager::Initialize);
    EventBus::OnFinishPosition->Add(this, &JurassicRaceManager::OnLevelEnd);
}

void JurassicRaceManager::OnDestroy() {
    EventBus::OnMainMenu->Remove(this, &JurassicRaceManager::Initialize);
    EventBus::OnFinishPosition->Remove(this, &JurassicRaceManager::OnLevelEnd);
    if (_listening) {
        EventBus::OnMainMenu->Remove(this, &JurassicRaceManager::OnMainMenu);
        EventBus::OnStartButton->Remove(this, &JurassicRaceManager::OnGamePlayed);
        _listening = false;
    }
}

bool JurassicRaceManager::IsEnabled() { return static_cast<bool>(FeatureManager::Configuration().JurassicRace); }

bool JurassicRaceManager::IsPlaying() const { return _isPlaying && IsEnabled(); }

bool JurassicRaceManager::MainMenuIsCurrent() {
    const UIManager* ui = UIManager::Instance();
    return ui && dynamic_cast<const MainMenuScreen*>(ui->CurrentScreen()) != nullptr;
}

void JurassicRaceManager::Initialize() {
    if (_isInitialized || !IsEnabled()) return;
    // Outside its window the attempt repeats at every main menu. A result stored by an earlier
    // run and not yet claimed is taken up at once rather than a window later.
    if (!IsEventsPageCheatActivated() && !_jurassicRaceKDSettings.GetIsEventAvailable() &&
        !IsEndState(_jurassicRaceData.GetState()))
        return;
    if (!_listening) {
        EventBus::OnMainMenu->Add(this, &JurassicRaceManager::OnMainMenu);
        EventBus::OnStartButton->Add(this, &JurassicRaceManager::OnGamePlayed);
        _listening = true;
    }
    InitializePlayers();
}

void JurassicRaceManager::InitializePlayers() {
    _eventPlayersData.clear();
    const bool generateNew = !_jurassicRaceData.EventActivated.Value();
    for (int id = 0; id < std::max(1, ProfilesCount()); ++id)
        _eventPlayersData.push_back(
            std::make_unique<EventPlayerData>(_jurassicRacePlayerDataSuffix, generateNew, id, kNormalDifficulty));
    _eventPlayersData.front()->SetMainPlayer();
    JurassicRaceStatusCheck();
    _isInitialized = true;
    OnInitialized.Raise();
}

void JurassicRaceManager::OnGamePlayed() { _jurassicRaceData.GamesPlayed.SetValue(_jurassicRaceData.GamesPlayed.Value() + 1); }

void JurassicRaceManager::OnMainMenu() {
    if (!_jurassicRaceData.IsEventVisited() && _jurassicRaceData.GamesPlayed.Value() > 0 &&
        _jurassicRaceData.GetState() != EventStates::Unavailable)
        AutoVisitEvent();
    const JurassicRaceRewardManager* rewards = RewardManager();
    if (!rewards || !rewards->raceEnded) JurassicRaceStatusCheck();
}

void JurassicRaceManager::AutoVisitEvent() {
    if (_jurassicRaceData.GetState() == EventStates::Unavailable) return;
    engine::tween::DelayedCall(
        _JurassicRaceConfiguration.AutoShowScreenDelay(),
        [this] {
            if (!MainMenuIsCurrent() || *GameManager::GameStarted) return;
            _jurassicRaceData.VisitEvent();
            ShowScreen(0.0f);
        },
        true)
        .SetTarget(*this);
}

void JurassicRaceManager::ActivateEvent() {
    _jurassicRaceData.ActivateEvent();
    _jurassicRaceData.EventActivated.SetValue(true);
    if (JurassicRaceButtonView* button = _jurassicRaceButtonView.get()) button->ResetForNewEvent();
}

void JurassicRaceManager::JurassicRaceStatusCheck() {
    if (IsEventsPageCheatActivated() ||
        (_jurassicRaceData.GetState() == EventStates::Unavailable && _jurassicRaceKDSettings.GetIsEventAvailable()))
        ActivateEvent();
    engine::tween::DelayedCall(
        0.0f,
        [this] {
            if (*GameManager::GameStarted) return;
            const EventStates state = _jurassicRaceData.GetState();
            if (state == EventStates::Activated && !_jurassicRaceKDSettings.GetIsEventActive())
                SetTimesUp();
            else if (MainMenuIsCurrent() && IsEndState(state))
                ShowScreen(_JurassicRaceConfiguration.AutoShowScreenDelay());
        },
        true)
        .SetTarget(*this);
    if (_jurassicRaceData.GetState() == EventStates::Activated)
        if (JurassicRaceButtonView* button = _jurassicRaceButtonView.get()) button->Show();
}

void JurassicRaceManager::ShowScreen(float delay) {
    AddProgressBasedOnLastPlayingDate();
    if (!_jurassicRaceData.IsEventVisited()) _jurassicRaceData.VisitEvent();
    engine::tween::DelayedCall(
        delay,
        [] {
            if (UIManager* ui = UIManager::Instance()) ui->OpenScreen<JurassicRaceScreen>();
        },
        true)
        .SetTarget(*this);
}

void JurassicRaceManager::SetTimesUp() {
    if (JurassicRaceRewardManager* rewards = RewardManager()) rewards->SetEndRace(EventStates::Complete_TimeUp);
    ShowScreen(_JurassicRaceConfiguration.AutoShowScreenDelay());
}

void JurassicRaceManager::OnLevelEnd(int position) {
    if (!IsEnabled() || !_jurassicRaceKDSettings.GetIsEventAvailable() || !_isInitialized) return;
    if (!_isPlaying) return;
    if (position <= 2)
        if (EventPlayerData* player = MainPlayerData()) AddProgress(*player, 1);
    AddOpponenetsProgress(2, 1, 3);
}

void JurassicRaceManager::AddProgressBasedOnLastPlayingDate() {
    const engine::system::DateTime last = _jurassicRaceData.GetLastPlayedDate();
    if (last == engine::system::DateTime::MinValue()) return;
    const int interval = _jurassicRaceKDSettings.GetMinutesIntervalForProgress();
    if (interval <= 0) return;
    const double minutes = (RealDateTime::LocalNow() - last).TotalMinutes();
    const int steps = static_cast<int>(std::floor(minutes / interval));
    if (steps > 0) AddOpponenetsProgress(3, 0, steps);
}

void JurassicRaceManager::AddProgress(EventPlayerData& participant, int amount) {
    participant.AddProgress(amount);
    const int requirement = _jurassicRaceKDSettings.GetRaceWinRequirement();
    if (participant.GetProgress() < requirement) return;
    participant.SetProgress(requirement);
    if (participant.IsRaceComplete()) return;
    ReportWin(participant.ID());
    participant.SetRaceComplete(true);
}

void JurassicRaceManager::AddOpponenetsProgress(int playersCount, int minValue, int maxValue) {
    const std::vector<EventPlayerData*> participants = Participants();
    // A field smaller than the draw asks for draws every opponent there is.
    const int opponents = std::max(0, static_cast<int>(participants.size()) - 1);
    for (EventPlayerData* participant : SelectRandomItems(participants, std::min(playersCount, opponents)))
        AddProgress(*participant, minValue >= maxValue ? minValue : engine::Random::Range(minValue, maxValue));
}

std::vector<JurassicRaceManager::EventPlayerData*> JurassicRaceManager::SelectRandomItems(
    const std::vector<EventPlayerData*>& list, int count) {
    if (count > static_cast<int>(list.size()))
        throw std::invalid_argument("Count cannot be greater than the number of items in the list.");
    std::vector<EventPlayerData*> copy = list;
    std::vector<EventPlayerData*> result;
    for (int i = 0; i < count && copy.size() > 1; ++i) {
        const int index = engine::Random::Range(1, static_cast<int>(copy.size()));
        EventPlayerData* drawn = copy[static_cast<std::size_t>(index)];
        if (drawn->IsMainPlayer()) continue;
        result.push_back(drawn);
        copy.erase(copy.begin() + index);
    }
    return result;
}

void JurassicRaceManager::AddProgressByPlayerIndex(int index, int amount) {
    if (_eventPlayersData.empty()) return;
    const std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, index)), _eventPlayersData.size() - 1);
    AddProgress(*_eventPlayersData[at], amount);
}

int JurassicRaceManager::GetPlayerProgress(int playerId) const {
    const EventPlayerData* participant = GetPlayerByID(playerId);
    return participant ? participant->GetProgress() : 0;
}

JurassicRaceManager::EventPlayerData* JurassicRaceManager::GetPlayerByID(int id) const {
    if (id < 0 || id >= static_cast<int>(_eventPlayersData.size())) return nullptr;
    return _eventPlayersData[static_cast<std::size_t>(id)].get();
}

JurassicRaceManager::EventPlayerData* JurassicRaceManager::MainPlayerData() const { return GetPlayerByID(0); }

std::vector<JurassicRaceManager::EventPlayerData*> JurassicRaceManager::Participants() const {
    std::vector<EventPlayerData*> list;
    for (const auto& participant : _eventPlayersData) list.push_back(participant.get());
    return list;
}

std::vector<const JurassicRaceManager::EventPlayerData*> JurassicRaceManager::WinnersProfilesData() const {
    std::vector<const EventPlayerData*> winners;
    for (const auto& participant : _eventPlayersData)
        if (participant->winPosition.Value() != -1) winners.push_back(participant.get());
    std::stable_sort(winners.begin(), winners.end(), [](const EventPlayerData* a, const EventPlayerData* b) {
        return a->winPosition.Value() < b->winPosition.Value();
    });
    return winners;
}

void JurassicRaceManager::ReportWin(int playerId) {
    JurassicRaceRewardManager* rewards = RewardManager();
    if (rewards && !rewards->IsRaceEnded()) rewards->ReportWinner(playerId);
}

void JurassicRaceManager::AddWinner(int profileID) {
    if (JurassicRaceRewardManager* rewards = RewardManager()) rewards->AddWinner(profileID);
}

std::vector<int> JurassicRaceManager::GetOrderedIDs(const std::vector<EventPlayerData*>& list) {
    std::vector<int> ids;
    std::vector<EventPlayerData*> others;
    for (EventPlayerData* participant : list) {
        if (participant->winPosition.Value() != -1)
            ids.push_back(participant->ID());
        else
            others.push_back(participant);
    }
    std::stable_sort(others.begin(), others.end(),
                     [](const EventPlayerData* a, const EventPlayerData* b) { return a->GetProgress() > b->GetProgress(); });
    for (const EventPlayerData* participant : others) ids.push_back(participant->ID());
    return ids;
}

void JurassicRaceManager::UpdatePlayersPositions() { _playersOrderList = GetOrderedIDs(Participants()); }

void JurassicRaceManager::LoadAndPlay() {
    _isPlaying = true;
    _jurassicRaceData.SetLastPlayedDate();
    if (LevelManager* level = LevelManager::Instance()) level->SetLevelLoaded(false);
    _jurassicRaceData.VisitEvent();
    Trevant::Common::View::LoadingView::Show(
        [] {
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
    _isPlaying = false;
    Trevant::Common::View::LoadingView::Show(
        [] {
            if (LevelManager* level = LevelManager::Instance()) level->SwitchToNormal();
        },
        LevelLoaded, true, true);
}

void JurassicRaceManager::CloseEvent() {
    AnalyticsController::TrackJurassicRaceComplete(_jurassicRaceData);
    _jurassicRaceData.SetState(EventStates::Unavailable);
    if (JurassicRaceButtonView* button = _jurassicRaceButtonView.get()) button->Hide();
    CleanAll();
    if (*GameManager::GameStarted || (_isPlaying && IsEnabled())) {
        LeaveJurassicRace();
        return;
    }
    if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->OpenTab<MainMenuScreen>();
}

void JurassicRaceManager::CleanAll() {
    for (const auto& participant : _eventPlayersData) participant->Clean();
    _jurassicRaceData.Clean();
    if (JurassicRaceRewardManager* rewards = RewardManager()) rewards->Clean();
}

}  // namespace Trevant::Features::JurassicRace
