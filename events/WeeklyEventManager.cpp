/*
 * Drives the weekly event from enrolment to final reward around one model and its helper systems.
 * A finished race turns into points, which go to the main player, the pending score popup and the
 * progressive rewards, after which the opponents are simulated up to the present. Update refreshes
 * the countdown and announces the finish, while the main menu calls in to pick at most one popup.
 * TryInitialize must have run before code here uses the model unchecked; several entry points call
 * it themselves for that reason.
 */
#include "events/WeeklyEventManager.h"

#include <algorithm>
#include <cstdio>

#include "collection/ChestRoomManager.h"
#include "collection/ChestRoomPopup.h"
#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "core/time/RealDateTime.h"
#include "events/EventCollectableSpawnManager.h"
#include "events/WeeklyEventOpponentDifficultyHelper.h"
#include "events/WeeklyEventPopups.h"
#include "events/WeeklyEventScreenController.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "services/AnalyticsController.h"
#include "ui/UIManager.h"

namespace {

using Trevant::UISystem::UIManager;

// Keys held from which the main menu opens the chest room first.
constexpr int kChestRoomFullKeys = 3;

// The pointer is tested first, so a missing record counts as disabled instead of being read.
bool RecordEnabled() {
    const auto& record = FeatureManager::Configuration().WeeklyEventConfig;
    return record.ConfigPtr() && record.Config().IsEnabled;
}

}  // namespace

void WeeklyEventManager::TryInitialize() {
    if (_model) return;
    const auto& record = FeatureManager::Configuration().WeeklyEventConfig;
    // A missing record gives a default configuration, so after this call the model exists in every
    // case. Methods that call TryInitialize rely on that and use _model without a check.
    Initialize(record.ConfigPtr() ? record.Config() : WeeklyEventRemoteConfig{});
}

void WeeklyEventManager::Initialize(WeeklyEventRemoteConfig config) {
    if (_model) return;
    // The model has to come first because the helpers below are built on it. The double-reward
    // system keeps a plain pointer to it, so the model must also outlive that system.
    _model = std::make_unique<WeeklyEventModel>(std::move(config));
    _model->Subscribe(*this);
    _timeHelper = std::make_unique<WeeklyEventTimeHelper>(*_model);
    _progressiveRewards = std::make_unique<WeeklyEventProgressiveRewardSystem>(*_model);
    _doubleRewards = std::make_unique<WeeklyEventDoubleRewardSystem>(*_model);
    _doubleRewards->RegisterEvents(*this);
    // The flag pairs these subscriptions with their removal in OnDestroy and keeps them from being
    // added twice.
    if (!_listening) {
        EventBus::OnFinishPosition->Add(this, &WeeklyEventManager::OnLevelEnd);
        if (auto* ui = UIManager::Instance()) ui->OnPopupClosed.Add(this, &WeeklyEventManager::OnPopupClosed);
        _listening = true;
    }
}

const WeeklyEventRemoteConfig& WeeklyEventManager::Config() const {
    if (_model) return _model->Config();
    // The method returns a reference, so the fallback has to be static to remain valid after the
    // return.
    static const WeeklyEventRemoteConfig defaults;
    const auto& record = FeatureManager::Configuration().WeeklyEventConfig;
    return record.ConfigPtr() ? record.Config() : defaults;
}

void WeeklyEventManager::Start() {
    TryInitialize();
    // The model is built even when the event is disabled, but players are set up and listeners
    // informed only when it is enabled.
    if (!RecordEnabled()) return;
    _model->InitializePlayers();
    WeeklyEventInitialized.Raise();
    RefreshCountdown();
}

void WeeklyEventManager::RefreshCountdown() {
    if (_timeHelper) _timeHelper->UpdateTimeRemaining();
}

void WeeklyEventManager::Update() {
    if (!_model) return;
    if (!RecordEnabled() || _model->HasEventFinished()) {
        RefreshCountdown();
        return;
    }
    const float now = engine::Time::time();
    // The second test covers a clock that starts over. If the last refresh was at 500 and the time
    // now reads 3, waiting for the interval alone would freeze the countdown until the clock
    // passed 500 again.
    if (now - _lastTimeUpdate >= TimeUpdateInterval || now < _lastTimeUpdate) {
        _lastTimeUpdate = now;
        RefreshCountdown();
    }
    if (TimeRemainingToEventFinish() <= 0.0f && !_model->HasEventFinished() && _model->UserEnrolled()) {
        // This also reaches the double-reward system, whose OnEventFinished ends a running period,
        // so the UpdateTime call below then has nothing to do.
        WeeklyEventFinished.Raise();
        AnalyticsController::TrackEventFinished(AnalyticsName, _model->GetMainPlayerProgress(),
                                                _model->GetOpponentsProgressString());
    }
    _doubleRewards->UpdateTime();
}

void WeeklyEventManager::OnDestroy() {
    if (_model) _model->Kill();
    if (_doubleRewards) _doubleRewards->UnregisterEvents();
    if (_listening) {
        EventBus::OnFinishPosition->Remove(this, &WeeklyEventManager::OnLevelEnd);
        if (auto* ui = UIManager::Instance()) ui->OnPopupClosed.Remove(this, &WeeklyEventManager::OnPopupClosed);
        _listening = false;
    }
}

bool WeeklyEventManager::CanStartEvent() const {
    return RecordEnabled() && _model && !_model->UserEnrolled() && WeeklyEventModel::IsEventActiveNow();
}

bool WeeklyEventManager::IsEventUIEnabled() const {
    // The record is tested by itself: the event has no level gate of its own.
    return RecordEnabled() && _model && WeeklyEventModel::IsEventActiveNow() && _model->UserEnrolled() &&
           !_model->HasEventFinished();
}

bool WeeklyEventManager::IsFinalRewardAvailableForRank() const {
    const int rank = GetPlayerRank();
    // With three main rewards, ranks 1 to 3 qualify. The rank of -1, returned when there is no
    // main player, fails the lower bound.
    return _model && rank >= 1 && rank <= static_cast<int>(_model->MainRewards().size());
}

int WeeklyEventManager::GetPlayerRank() const {
    if (!_model || !_model->MainPlayerData()) return -1;
    const int points = _model->MainPlayerData()->GetProgress();
    int rank = 1;
    // Only strictly higher scores push the rank down, so ties share the better place. Among 50,
    // 40, 40 and 30, a main player on 40 is ranked 2 and one on 30 is ranked 4. Comparing the main
    // player with itself changes nothing.
    for (const auto& participant : _model->EventPlayersData())
        if (participant && participant->GetProgress() > points) ++rank;
    return rank;
}

int WeeklyEventManager::CalculatePointsFromPosition(int position) const {
    const auto& points = Config().PointsPerPositionInRace;
    if (points.empty()) {
        engine::Log::Error("PointsPerPositionInRace is not configured or is empty!");
        return 0;
    }
    if (position < 0) {
        engine::Log::Warning("Received an invalid race position: " + std::to_string(position) + ". Awarding 0 points.");
        return 0;
    }
    // Positions count from 0, and those past the end of the table get its last entry. With a table
    // of 10, 6, 3, position 0 earns 10 and position 7 is clamped to index 2 and earns 3.
    return points[static_cast<std::size_t>(std::min<int>(position, static_cast<int>(points.size()) - 1))];
}

void WeeklyEventManager::OnLevelEnd(int position) {
    // Races from Monday to Thursday still count towards the past weekend's standing, which the
    // main menu then settles as its final reward.
    if (!_model || !RecordEnabled() || !_model->UserEnrolled()) return;
    const int points = CalculatePointsFromPosition(position);
    const EventCollectableSpawnManager* stars = EventCollectableSpawnManager::Instance();
    const int collected = stars ? stars->NumCollectedStars() : 0;
    // Listeners receive the position's points alone, before collected stars and doubling are
    // added.
    WeeklyEventPointsForPositionEarned.Raise(position, points);
    int total = points + collected;
    // Doubling covers the stars too: 6 points for the position and 4 stars make 10, or 20 during a
    // double period.
    if (_doubleRewards->IsActive()) total *= 2;
    AddPlayerPoints(total);
}

void WeeklyEventManager::AddPlayerPoints(int points) {
    TryInitialize();
    if (points > 0 && _model->MainPlayerData()) {
        _model->MainPlayerData()->AddProgress(points);
        // This sum grows over several races until the score popup shows it: 20 and then 6 appear
        // as 26.
        _eventPointsToDisplay += points;
        CheckProgressiveRewards();
    }
    // Opponents advance even when the player earned nothing, because their progress follows
    // elapsed time rather than this race.
    UpdateAllOpponentProgress();
}

void WeeklyEventManager::CheckProgressiveRewards() {
    if (_model && _model->MainPlayerData()) _progressiveRewards->CheckProgressiveRewards(_model->GetMainPlayerProgress());
}

void WeeklyEventManager::UpdateAllOpponentProgress() { UpdateAllOpponentProgressInternal(RealDateTime::LocalNow()); }

void WeeklyEventManager::UpdateAllOpponentProgressInternal(engine::system::DateTime currentTime) {
    TryInitialize();
    if (!_model->UserEnrolled()) return;
    const engine::system::DateTime last = _model->LastBotSimulationTime();
    const engine::system::TimeSpan elapsed = currentTime - last;
    engine::Log::Info("Weekly event simulation: now " + currentTime.ToString("o") + ", last " + last.ToString("o") + ".");
    // If the clock was set back, for example from 12:00 to 11:00, nothing is simulated and the
    // stored time stays at 12:00. Opponents then stand still until the clock has passed it again.
    if (elapsed.TotalSeconds() <= 0.0) return;
    char hours[96];
    std::snprintf(hours, sizeof hours, "Running bot simulation for %.2f hours of elapsed time.", elapsed.TotalHours());
    engine::Log::Info(hours);
    for (const auto& player : _model->EventPlayersData()) {
        if (!player || player->IsMainPlayer()) continue;
        const int points = WeeklyEventOpponentDifficultyHelper::SimulateProgressOverTime(
            *player, elapsed, Config().PointsPerPositionInRace);
        if (points > 0) player->AddProgress(points);
    }
    // The time moves forward even when no opponent scored, so the same stretch is not simulated
    // twice.
    _model->SetLastBotSimulationTime(currentTime);
    WeeklyEventScoreUpdated.Raise();
}

bool WeeklyEventManager::TryShowMainMenuInitialPopup() {
    TryInitialize();
    if (_model->UserEnrolled()) CheckProgressiveRewards();
    OpenStartEventPopup();
    // The result says whether the player can still join the event, not whether a popup was opened.
    return CanStartEvent();
}

void WeeklyEventManager::OpenStartEventPopup() {
    // A pending final reward takes precedence over everything else, then the invitation to join,
    // and last the collected score. Each branch returns, so a single call opens one popup at most.
    if (HasPendingFinalReward()) {
        ShowFinalRewardClaimPopup();
        return;
    }
    if (CanStartEvent()) {
        RefreshCountdown();
        // The invitation opens on the first eligible call, then on the fifth, the ninth and so on,
        // until the maximum is reached. The calls in between are counted too, which is what spaces
        // the openings out.
        if (_eventStartPopupEligibleCounter % 4 == 0 && _eventStartPopupOpenCount < EventStartPopupMaxOpen) {
            ++_eventStartPopupOpenCount;
            if (auto* ui = UIManager::Instance()) ui->OpenPopup<WeeklyEventStartPopupController>();
        }
        ++_eventStartPopupEligibleCounter;
        return;
    }
    const ChestRoomManager* chests = ChestRoomManager::Instance();
    const int keys = chests ? chests->collectedKeys : 0;
    // With three or more keys the chest room goes first, and the unshown points are kept.
    // OnPopupClosed runs this sequence again once that popup closes.
    if (_eventPointsToDisplay >= 1 && !_model->HasEventFinished() && keys < kChestRoomFullKeys) ShowCollectScorePopup();
}

void WeeklyEventManager::ShowFinalRewardClaimPopup() {
    if (IsFinalRewardAvailableForRank()) {
        if (auto* ui = UIManager::Instance()) ui->OpenPopup<WeeklyEventClaimRewardPopup>();
        return;
    }
    // A rank without a main reward has nothing to claim, so the finished event's data is cleared
    // straight away.
    _model->ClearWeeklyEventData();
}

void WeeklyEventManager::ShowCollectScorePopup() {
    if (auto* ui = UIManager::Instance())
        if (auto* popup = ui->OpenPopup<WeeklyEventCollectScorePopup>()) popup->SetScore(_eventPointsToDisplay);
    // Starting again from zero makes the next popup count only points earned after this one.
    _eventPointsToDisplay = 0;
}

void WeeklyEventManager::StartEvent() {
    TryInitialize();
    // A first-time participant sees the information screen in place of the leaderboard.
    if (_model->FirstTimeEverParticipation()) {
        _model->FirstTimeParticipation();
        if (auto* ui = UIManager::Instance()) ui->OpenPopup<WeeklyEventInfoScreenController>();
    } else {
        OpenMainEventScreen("automatic_after_enrolling_to_event");
    }
    WeeklyEventStarted.Raise();
    RefreshCountdown();
    // The countdown was refreshed just above, so the next timed refresh is due a full interval
    // from now.
    _lastTimeUpdate = engine::Time::time();
    // Both counters restart so that the next event's invitations begin with the first eligible
    // call again.
    _eventStartPopupEligibleCounter = 0;
    _eventStartPopupOpenCount = 0;
    CheckProgressiveRewards();
}

void WeeklyEventManager::OpenMainEventScreen(std::string_view source) {
    // Opponents are brought up to date before the screen opens, so it doesn't start from old
    // scores.
    UpdateAllOpponentProgress();
    if (auto* ui = UIManager::Instance()) ui->OpenScreen<WeeklyEventScreenController>();
    AnalyticsController::TrackEventScreenShow("pool_party_weekend_event_leaderboard", std::string(source));
}

void WeeklyEventManager::OnPopupClosed(Trevant::UISystem::UIPopup* popup) {
    // Other popups, and a null pointer, fail the cast and are ignored.
    if (dynamic_cast<ChestRoomPopup*>(popup)) TryShowMainMenuInitialPopup();
}
