/*
 * Draws the player's XP, league icon and progress bar, and slides a floating copy in over other
 * screens when XP changes. The controller listens to the manager's StateUpdated event;
 * OnStateUpdated then snaps the widgets, animates the main menu's one or starts the Slide routine.
 * A view remembers the rank, progress and XP it last drew, and UpdateProgressAnimated moves from
 * those to the manager's current values. ShowProgress and ShowXp record what they draw, so an
 * animation cut short resumes from what is on screen.
 */
#include "modes/LeaguesWidgetController.h"

#include <algorithm>

#include "modes/LeaguesManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/system/Mathf.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/tween/Ease.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "screens/MainMenuScreen.h"
#include "ui/UIManager.h"

namespace Trevant::Features::Leagues {

void LeaguesWidgetView::Start() {
    if (auto* button = _button.get()) button->SetInteractable(_isButtonWidget);
}

void LeaguesWidgetView::ShowRank(const LeaguesRankData* rank) {
    if (_leagueIcon && rank) _leagueIcon->SetSprite(rank->IconSprite());
}

// Stored even when no bar is set. The tweens call this at each step, so a bar stopped at 0.4 on
// its way to 0.9 makes the next animation start from 0.4.
void LeaguesWidgetView::ShowProgress(float progress) {
    _currentProgress = progress;
    if (auto* bar = _currentLeagueProgress.get()) bar->SetFillAmount(progress);
}

void LeaguesWidgetView::ShowXp(int xp) {
    _currentXp = xp;
    if (_playerXp) _playerXp->SetText(LeaguesManager::FormatXp(xp));
}

void LeaguesWidgetView::ShowNotification() {
    const LeaguesManager* leagues = LeaguesManager::Instance();
    if (_notification) _notification->SetActive(_isButtonWidget && leagues && leagues->IsPendingCompletedReward());
}

// Jumps straight to the manager's state. The count routine and the tweens have to stop first, or
// their next step would write an older value over the one set here. The bar and the delayed icon
// change have this view as their target; the icon's scaling is ended through its own transform.
void LeaguesWidgetView::UpdateProgress() {
    const LeaguesManager* leagues = LeaguesManager::Instance();
    if (!leagues || !leagues->configuration) return;
    if (_xpCount.IsRunning()) StopRoutine(_xpCount);
    if (_leagueIcon) engine::tween::Kill(_leagueIcon->transform());
    engine::tween::Kill(*this);
    const LeaguesRankData* rank = leagues->CurrentRank();
    _currentRankId = rank ? rank->RankId : leagues->CurrentRankId();
    _currentStep = leagues->CurrentStep();
    ShowRank(rank);
    ShowProgress(leagues->CurrentStepProgress());
    ShowXp(leagues->CurrentXpBalance());
    ShowNotification();
}

void LeaguesWidgetView::UpdateProgressAnimated() {
    using engine::tween::Ease;
    LeaguesManager* leagues = LeaguesManager::Instance();
    if (!leagues || !leagues->configuration) return;
    // A hidden widget has nothing to animate; it shows the state when it comes back.
    if (!gameObject().activeInHierarchy()) {
        UpdateProgress();
        return;
    }
    engine::tween::Kill(*this);
    const LeaguesRankData* shownRank = leagues->Configuration().GetRankData(_currentRankId);
    ShowRank(shownRank);
    ShowProgress(_currentProgress);
    ShowXp(_currentXp);

    const int targetXp = leagues->CurrentXpBalance();
    const LeaguesRankData* targetRank = leagues->CurrentRank();
    const float targetProgress = leagues->CurrentStepProgress();
    const std::string targetRankId = targetRank ? targetRank->RankId : leagues->CurrentRankId();
    // The new icon waits half a second. Here _currentRankId changes only inside the callback, so
    // when another animated update kills the pending call the ids still differ and the change is
    // scheduled again.
    if (targetRankId != _currentRankId) {
        engine::Ref<LeaguesWidgetView> self(this);
        engine::tween::DelayedCall(0.5f, [self, targetRankId] {
            LeaguesWidgetView* view = self.get();
            const LeaguesManager* manager = LeaguesManager::Instance();
            if (!view || !manager) return;
            view->ShowRank(manager->Configuration().GetRankData(targetRankId));
            if (engine::ui::Image* icon = view->_leagueIcon.get()) {
                icon->transform().SetLocalScale(engine::Vector3(1.2f));
                engine::tween::Scale(icon->transform(), 1.0f, 0.25f).SetEase(Ease::OutCubic);
            }
            view->_currentRankId = targetRankId;
        }).SetTarget(*this);
    }
    _currentStep = leagues->CurrentStep();
    ShowNotification();

    const auto setProgress = [self = engine::Ref<LeaguesWidgetView>(this)](const float& value) {
        if (LeaguesWidgetView* view = self.get()) view->ShowProgress(value);
    };
    // The bar holds a share of one league, so a lower target means it has to wrap. From 0.8 to 0.3
    // it runs 0.8 to 1 in half a second, then 0 to 0.3 in another half; from 0.3 to 0.8 it is a
    // single run of one second.
    if (targetProgress >= _currentProgress) {
        engine::tween::Virtual<float>(_currentProgress, targetProgress, 1.0f, setProgress)
            .SetEase(Ease::OutCubic)
            .SetTarget(*this);
    } else {
        // A league was passed: the bar fills up, then again from empty to the new league's share.
        engine::tween::Sequence::Create()
            .Append(engine::tween::Virtual<float>(_currentProgress, 1.0f, 0.5f, setProgress).SetEase(Ease::OutCubic))
            .Append(engine::tween::Virtual<float>(0.0f, targetProgress, 0.5f, setProgress).SetEase(Ease::OutCubic))
            .SetTarget(*this);
    }

    // Two counts at once would both write the label, so the old one stops; the new one goes on
    // from _currentXp, the number last shown.
    if (_xpCount.IsRunning()) StopRoutine(_xpCount);
    _xpCount = StartRoutine(IncreaseXpSequence(targetXp, 0.0f));
}

// Each frame moves the count part of the way from what it showed the frame before.
engine::Routine LeaguesWidgetView::IncreaseXpSequence(int targetXp, float delay) {
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    // ShowXp also updates _currentXp, so each pass interpolates from a start that has already
    // moved, and the count runs ahead of a linear one. From 0 to 160 with frames of 0.25 s it
    // shows 0, 40, 100, 145, and the line after the loop sets 160.
    for (float elapsed = 0.0f; elapsed < CountSeconds;) {
        const float t = std::clamp(elapsed / CountSeconds, 0.0f, 1.0f);
        const int shown = engine::Mathf::RoundToInt(static_cast<float>(_currentXp) +
                                                    t * static_cast<float>(targetXp - _currentXp));
        elapsed += engine::Time::deltaTime();
        ShowXp(shown);
        co_await engine::NextFrame{};
    }
    ShowXp(targetXp);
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
    engine::Transform* icon = staticXpIconTransform.get().get();
    if (icon) icon->gameObject().SetActive(false);
    if (auto* view = _view.get()) {
        // The position laid out in the scene is where the slide ends, so it must be read before
        // the widget is moved.
        _initialPosition = view->transform().position();
        view->gameObject().SetActive(false);
        // Earned XP flies to where the floating widget shows its icon once it is in.
        if (engine::Transform* widgetIcon = view->XPIconTransform(); icon && widgetIcon)
            icon->SetPosition(widgetIcon->position());
    }
    Subscribe();
}

// The floating widget shows over other screens only; on the main menu its own widget does.
void LeaguesWidgetController::Update() {
    if (!LeaguesManager::IsUnlocked()) return;
    if (auto* group = _canvasGroup.get()) group->SetAlpha(MainMenuCurrent() ? 0.0f : 1.0f);
}

// Starts from wherever the view is now, which lets a restarted slide continue without a jump. The
// loop ends before it draws the end point, so the final SetPosition puts the view exactly there;
// with zero seconds it is the only move.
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

// In for 0.5 s, still for 0.75 s, then the update, 1 s more and out for 0.5 s. The wait after the
// update matches the second that the bar and the XP count take. The view must be active when it
// updates, because UpdateProgressAnimated only snaps on an inactive object.
engine::Routine LeaguesWidgetController::Slide() {
    co_await Move(_initialPosition, SlideSeconds, true);
    co_await engine::WaitForSeconds(ShowBeforeUpdateSeconds);
    if (auto* view = _view.get()) view->UpdateProgressAnimated();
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

// The handler captures a bare this, so the subscription has to end with the controller.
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

// Picks how a change is shown. Anything but an XP change snaps both widgets. On the main menu the
// menu's widget animates while the floating one snaps, which keeps its remembered values current
// for the next slide. On other screens the floating widget slides in, and Slide updates both.
void LeaguesWidgetController::OnStateUpdated(bool onXpBalanceChanged) {
    if (!LeaguesManager::IsUnlocked()) return;
    LeaguesWidgetView* view = _view.get();
    if (!onXpBalanceChanged || !view) {
        Initialize();
        return;
    }
    if (MainMenuCurrent()) {
        view->UpdateProgress();
        if (auto* menu = MainMenuWidget()) menu->UpdateProgressAnimated();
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
