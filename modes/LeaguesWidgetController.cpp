#include "modes/LeaguesWidgetController.h"

#include "core/ftue/FlowController.h"
#include "modes/LeaguesManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "screens/MainMenuScreen.h"
#include "ui/UIManager.h"

namespace Trevant::Features::Leagues {

namespace {

bool LeaguesUnlocked() {
    const auto* flow = Trevant::Features::FTUE::FlowController::Instance();
    return flow && flow->IsFeatureFlowEnabled(Trevant::Features::FTUE::Feature::Leagues);
}

}  // namespace

void LeaguesWidgetView::UpdateProgress() {
    const LeaguesManager* leagues = LeaguesManager::Instance();
    if (!leagues || !leagues->configuration) return;
    _currentXp = leagues->CurrentXpBalance();
    _currentProgress = leagues->CurrentStepProgress();
    const LeaguesRankData* rank = leagues->CurrentRank();
    _currentRankId = rank ? rank->RankId : leagues->CurrentRankId();
    if (_leagueIcon && rank) _leagueIcon->SetSprite(rank->IconSprite());
    if (_playerXp) _playerXp->SetText(LeaguesManager::FormatXp(_currentXp));
    if (_notification) _notification->SetActive(_isButtonWidget && leagues->IsPendingCompletedReward());
}

void LeaguesWidgetView::Callback_OnWidgetButtonClicked() {
    if (!_isButtonWidget) return;
    if (auto* leagues = LeaguesManager::Instance()) leagues->OpenLeaguesScreen(true, nullptr);
}

void LeaguesWidgetController::Start() { Subscribe(); }

// The manager may come up after the widgets (it lives with the game, they with the UI).
void LeaguesWidgetController::Subscribe() {
    if (_subscribed) return;
    if (auto* leagues = LeaguesManager::Instance()) {
        _stateUpdated = leagues->StateUpdated.Subscribe([this](bool onXp) { OnStateUpdated(onXp); });
        _subscribed = true;
    }
}

void LeaguesWidgetController::OnDestroy() { _stateUpdated.Reset(); }

void LeaguesWidgetController::Initialize() {
    Subscribe();
    if (auto* view = _view.get()) view->UpdateProgress();
    if (auto* menu = MainMenuWidget()) menu->UpdateProgress();
}

LeaguesWidgetView* LeaguesWidgetController::MainMenuWidget() {
    auto* ui = Trevant::UISystem::UIManager::Instance();
    const MainMenuScreen* menu = ui ? ui->GetScreen<MainMenuScreen>() : nullptr;
    engine::GameObject* widget = menu ? menu->LeaguesWidget.get() : nullptr;
    return widget ? widget->GetComponent<LeaguesWidgetView>() : nullptr;
}

void LeaguesWidgetController::OnStateUpdated(bool onXpBalanceChanged) {
    (void)onXpBalanceChanged;
    if (!LeaguesUnlocked()) return;
    Initialize();
}

}  // namespace Trevant::Features::Leagues
