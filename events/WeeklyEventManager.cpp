#include "events/WeeklyEventManager.h"

#include "core/features/FeatureManager.h"
#include "events/WeeklyEventScreenController.h"
#include "ui/UIManager.h"

void WeeklyEventManager::Initialize(WeeklyEventRemoteConfig config) {
    _model = std::make_unique<WeeklyEventModel>(std::move(config));
    _progressiveRewards = std::make_unique<WeeklyEventProgressiveRewardSystem>(*_model);
    WeeklyEventInitialized.Raise();
}

int WeeklyEventManager::GetPlayerRank() const {
    if (!_model || !_model->MainPlayerData()) return -1;
    const int points = _model->MainPlayerData()->GetPoints();
    int rank = 1;
    for (const auto& participant : _model->EventPlayersData())
        if (participant && participant->GetPoints() > points) ++rank;
    return rank;
}

void WeeklyEventManager::AddPlayerPoints(int points) {
    if (!_model || !_model->MainPlayerData()) return;
    _model->MainPlayerData()->AddPoints(points);
    WeeklyEventScoreUpdated.Raise();
    if (_progressiveRewards) _progressiveRewards->CheckProgressiveRewards(_model->GetMainPlayerProgress());
}

void WeeklyEventManager::OpenMainEventScreen(std::string_view source) {
    (void)source;  // the analytics source, sent once the event's analytics exist
    if (auto* ui = Trevant::UISystem::UIManager::Instance()) ui->OpenScreen<WeeklyEventScreenController>();
}

bool WeeklyEventManager::IsEventUIEnabled() const {
    // The record is tested by itself: the event has no level gate of its own.
    const auto& record = FeatureManager::Configuration().WeeklyEventConfig;
    const bool enabled = record.ConfigPtr() && record.Config().IsEnabled;
    return enabled && _model && _timeRemaining > 0.0f && _model->UserEnrolled() && !_model->HasEventFinished();
}

bool WeeklyEventManager::TryShowMainMenuInitialPopup() {
    const auto& record = FeatureManager::Configuration().WeeklyEventConfig;
    if (!record.ConfigPtr() || !record.Config().IsEnabled) return false;
    if (!_model) Initialize(record.Config());
    if (_model->UserEnrolled() && _progressiveRewards)
        _progressiveRewards->CheckProgressiveRewards(_model->GetMainPlayerProgress());
    // The start popup comes with the event's own screens: until then no popup is due.
    return false;
}
