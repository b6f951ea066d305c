#include "modes/LeaguesWidgetController.h"

#include "modes/LeaguesManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/tween/Ease.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "screens/MainMenuScreen.h"
#include "ui/UIManager.h"

namespace Trevant::Features::Leagues {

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

namespace {

bool MainMenuCurrent() {
    const auto* ui = Trevant::UISystem::UIManager::Instance();
    return ui && dynamic_cast<const MainMenuScreen*>(ui->CurrentScreen()) != nullptr;
}

constexpr float SlideSeconds = 0.5f;
constexpr float ShowBeforeUpdateSeconds = 0.75f;
constexpr float ShowAfterUpdateSeconds = 1.0f;

}  // namespace

void LeaguesWidgetController::Start() {
    if (auto* view = _view.get()) {
        _initialPosition = view->transform().position();
        view->gameObject().SetActive(false);
    }
    Subscribe();
}

// The floating widget shows over other screens only; on the main menu its own widget does.
void LeaguesWidgetController::Update() {
    if (!LeaguesManager::IsUnlocked()) return;
    if (auto* group = _canvasGroup.get()) group->SetAlpha(MainMenuCurrent() ? 0.0f : 1.0f);
}

engine::Routine LeaguesWidgetController::Move(engine::Vector3 to, float seconds, bool easeOut) {
    LeaguesWidgetView* view = _view.get();
    if (!view) co_return;
    const engine::Vector3 from = view->transform().position();
    const auto ease = easeOut ? engine::tween::Ease::OutCubic : engine::tween::Ease::InCubic;
    for (float elapsed = 0.0f; elapsed < seconds; elapsed += engine::Time::deltaTime()) {
        view->transform().SetPosition(from + (to - from) * engine::tween::EaseValue(ease, elapsed, seconds));
        co_await engine::NextFrame{};
    }
    view->transform().SetPosition(to);
}

engine::Routine LeaguesWidgetController::Slide() {
    co_await Move(_initialPosition, SlideSeconds, true);
    co_await engine::WaitForSeconds(ShowBeforeUpdateSeconds);
    if (auto* view = _view.get()) view->UpdateProgress();
    if (auto* menu = MainMenuWidget()) menu->UpdateProgress();
    co_await engine::WaitForSeconds(ShowAfterUpdateSeconds);
    if (engine::Transform* anchor = _anchor.get()) co_await Move(anchor->position(), SlideSeconds, false);
    if (auto* view = _view.get()) view->gameObject().SetActive(false);
}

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
    if (!LeaguesManager::IsUnlocked()) return;
    LeaguesWidgetView* view = _view.get();
    if (!onXpBalanceChanged || MainMenuCurrent() || !view) {
        Initialize();
        return;
    }
    // A slide under way is restarted from where the widget is, without snapping back.
    if (_slide.IsRunning()) {
        StopRoutine(_slide);
    } else {
        if (engine::Transform* anchor = _anchor.get()) view->transform().SetPosition(anchor->position());
        view->gameObject().SetActive(true);
    }
    _slide = StartRoutine(Slide());
}

}  // namespace Trevant::Features::Leagues
