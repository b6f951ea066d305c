#include "events/WeeklyEventManager.h"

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
