/*
 * Runs the tower scene: Build lays it out for a configuration, Enable and Disable bracket a
 * showing, and coroutines play pending steps or the first-visit tour. Progress comes from
 * LeaguesManager through UpdateProgress, or from a running climb through SetProgress, and goes on
 * to the progress view, whose bar top is what the camera focuses on. Build has to come before a
 * showing, since it sets the tower height and the camera limits. The sequences lock input while
 * they play, and Disable stops them, so one that is cut short leaves input locked until the next
 * Enable.
 */
#include "modes/LeaguesSceneView.h"

#include "cards/CardManager.h"
#include "core/features/FeatureManager.h"
#include "modes/LeagueUpOverlayPopup.h"
#include "modes/LeaguesManager.h"
#include "modes/LeaguesScreen.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/LayerMask.h"
#include "platform/runtime/Time.h"
#include "platform/system/Mathf.h"
#include "platform/tween/Ease.h"
#include "ui/UIManager.h"

namespace Trevant::Features::Leagues {

using Trevant::UISystem::UIManager;

namespace {

// Durations in seconds. CurrentTimings fills them by position, so the order of the fields must
// match its two lists.
struct Timings {
    float tourTopPause, tourGlide, firstStepPause, climbLeadIn, climbEach, rewardClaimPause, rewardPaidPause;
};

// Read at the start of each sequence, so a changed setting takes effect with the next sequence and
// not in the middle of one. The faster set takes about half the time.
Timings CurrentTimings() {
    if (FeatureManager::Configuration().Leagues.Config().FasterAnimation)
        return {0.75f, 1.5f, 0.25f, 0.05f, 0.25f, 0.17f, 0.5f};
    return {1.5f, 3.0f, 0.5f, 0.1f, 0.5f, 0.35f, 1.0f};
}

// Looked up at each use, so the camera callbacks set in Build hold no screen pointer that could go
// stale.
LeaguesScreen* Screen() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->GetScreen<LeaguesScreen>() : nullptr;
}

}  // namespace

void LeaguesSceneView::Build(LeaguesConfiguration& configuration) {
    _configuration = &configuration;
    LeaguesTowerBuilder* tower = _towerBuilder.get();
    // Without a builder the height is estimated from the step count: 10 steps give 28 * 10 = 280.
    // The camera then stops at y = 255 and the background is 405 high.
    _height = tower ? tower->Build(configuration.Steps) : StepHeight * static_cast<float>(configuration.Steps.size());
    if (ScrollCamera* camera = _scrollCamera.get()) {
        camera->SetMinCameraPosition(engine::Vector2(-100.0f, 0.0f));
        camera->SetMaxCameraPosition(engine::Vector2(100.0f, _height - 25.0f));
        // The flag goes straight to the back button, which is therefore blocked during a drag and
        // usable again once it ends.
        camera->onDragStateChanged = [](bool ended) {
            if (LeaguesScreen* screen = Screen()) screen->ToggleBackButtonInteractibility(ended);
        };
        camera->onTap = [] {
            if (LeaguesScreen* screen = Screen()) screen->Callback_OnBackButtonClicked();
        };
    }
    if (LeaguesBackgroundView* background = _backgroundView.get()) background->SetSize(300.0f, _height + 125.0f);
    if (LeaguesProgressView* progress = _progressView.get()) {
        // Stands in for the storeys when there is no tower builder; being static, the empty list
        // outlives this call.
        static const std::vector<engine::Ref<LeaguesTowerStep>> noStoreys;
        progress->Initialize(_height, configuration, tower ? tower->Steps() : noStoreys);
    }
    // Comes last, because the progress view must have been initialized before it can show the
    // ladder's state.
    UpdateProgress();
}

LeaguesPlayerProgressView* LeaguesSceneView::PlayerMarker() const {
    const LeaguesProgressView* progress = _progressView.get();
    return progress ? progress->PlayerProgressView() : nullptr;
}

void LeaguesSceneView::SetLayerRecursively(engine::GameObject& object, int newLayer) {
    // A negative layer number means no layer, and the object keeps the one it has.
    if (newLayer >= 0) object.SetLayerRecursively(newLayer);
}

// The selected character and floatie stand on the tower; new models at every showing.
void LeaguesSceneView::ShowAvatar() {
    PlayerAvatarView* avatar = _avatarView.get();
    const Cards::CardManager* cards = Cards::CardManager::Instance();
    if (!avatar || !cards) return;
    const int layer = engine::LayerMask::NameToLayer(AvatarLayer);
    // Gives null when no card of the type is selected or its view has no template; that null is
    // handed on to the avatar.
    const auto model = [&](CardType type) -> engine::GameObject* {
        const Cards::CardManager::Card card = cards->GetSelectedCard(type);
        if (!card) return nullptr;
        const Cards::ViewSettings view = cards->GetView(card->Settings().id);
        engine::GameObject* shown = view.view ? engine::Object::Instantiate(view.view) : nullptr;
        if (shown) SetLayerRecursively(*shown, layer);
        return shown;
    };
    avatar->SetAvatar(model(CardType::Character));
    avatar->SetFloatie(model(CardType::Floatie));
}

void LeaguesSceneView::Enable() {
    _enabled = true;
    if (ScrollCamera* camera = _scrollCamera.get()) camera->Enable();
    SetInputEnabled(true);
    if (LeaguesPlayerProgressView* marker = PlayerMarker()) marker->ShowPlayButton(true);
    gameObject().SetActive(true);
    ShowAvatar();
}

void LeaguesSceneView::Disable() {
    // The routines are stopped before anything is hidden, so that no later step of theirs moves
    // the camera or unlocks input on a hidden scene.
    if (_routine.IsRunning()) StopRoutine(_routine);
    if (_tour.IsRunning()) StopRoutine(_tour);
    _routine = {};
    _tour = {};
    // This is the one place that releases the hold, so a showing plays at most one completion
    // sequence, even after the first has ended.
    _routineHeld = false;
    _enabled = false;
    if (ScrollCamera* camera = _scrollCamera.get()) camera->Disable();
    SetInputEnabled(false);
    if (LeaguesPlayerProgressView* marker = PlayerMarker()) marker->HidePlayButton(true);
    gameObject().SetActive(false);
}

void LeaguesSceneView::SetInputEnabled(bool enabled) {
    if (ScrollCamera* camera = _scrollCamera.get()) camera->SetInputEnabled(enabled);
    if (LeaguesScreen* screen = Screen()) screen->ToggleBackButtonInteractibility(enabled);
}

engine::Vector3 LeaguesSceneView::GetProgressPosition() const {
    if (const LeaguesProgressView* progress = _progressView.get()) return progress->GetProgressPosition();
    // Without a progress view the point is worked out from the stored share: progress 0.5 on a
    // height of 280 lies 140 above this object.
    return transform().position() + engine::Vector3(0.0f, _progress * _height, 0.0f);
}

int LeaguesSceneView::GetCameraFocusStatus() const {
    const ScrollCamera* camera = _scrollCamera.get();
    if (!camera) return 0;
    // Positive when the progress lies above the camera. Squaring compares the size without the
    // sign: 24 counts as focused (576 < 625), while exactly 25 does not.
    const float distance = GetProgressPosition().y - camera->transform().position().y;
    if (distance * distance < FocusDistance * FocusDistance) return 0;
    return distance > 0.0f ? -1 : 1;
}

void LeaguesSceneView::StartStepCompletionSequence(const std::vector<StepPtr>& completedSteps) {
    if (completedSteps.empty() || _routineHeld) return;
    // Set before the routine starts, so a second call cannot start another sequence over it.
    _routineHeld = true;
    _routine = StartRoutine(StepCompletionSequence(completedSteps));
}

// Shows the given values without asking the manager, which lets a climb display amounts that
// differ from the real balance. UpdateProgress puts the real ones back.
void LeaguesSceneView::SetProgress(float progress, int xp) {
    _progress = progress;
    _xpLabel = LeaguesManager::FormatXp(xp);
    if (LeaguesProgressView* view = _progressView.get()) view->SetProgress(progress, xp);
}

void LeaguesSceneView::UpdateProgress() {
    if (const LeaguesManager* leagues = LeaguesManager::Instance()) {
        _progress = leagues->TotalProgress();
        _xpLabel = LeaguesManager::FormatXp(leagues->CurrentXpBalance());
    }
    if (LeaguesProgressView* view = _progressView.get()) view->UpdateTotalProgress();
}

void LeaguesSceneView::ResetRewardViews() {
    if (LeaguesProgressView* view = _progressView.get()) view->ResetRewardViews();
}

void LeaguesSceneView::ReFocusCamera(bool instant) {
    if (ScrollCamera* camera = _scrollCamera.get()) camera->FocusOnPosition(GetProgressPosition(), instant ? 0.0f : 1.0f);
}

void LeaguesSceneView::ShowFirstTimeUserExperience() { _tour = StartRoutine(FirstTimeSequence()); }

// Input stays locked for the whole tour: with the normal timings 1.5 s at the top, a 3 s glide
// down to the progress and 1 s of rest, 5.5 s in all.
engine::Routine LeaguesSceneView::FirstTimeSequence() {
    const Timings t = CurrentTimings();
    SetInputEnabled(false);
    if (ScrollCamera* camera = _scrollCamera.get()) camera->SetNormalizedPositionY(1.0f);
    co_await engine::WaitForSeconds(t.tourTopPause);
    if (ScrollCamera* camera = _scrollCamera.get()) camera->FocusOnPosition(GetProgressPosition(), t.tourGlide);
    co_await engine::WaitForSeconds(t.tourGlide);
    co_await engine::WaitForSeconds(1.0f);
    SetInputEnabled(true);
}

// Moves the bar between two shares of the ladder, then lets the camera follow. The XP label shows
// the final amount from the first frame; only the bar is eased.
engine::Routine LeaguesSceneView::ShowProgressSequence(float from, float to, int xp) {
    const Timings t = CurrentTimings();
    co_await engine::WaitForSeconds(t.climbLeadIn);
    for (float elapsed = 0.0f; elapsed < t.climbEach; elapsed += engine::Time::deltaTime()) {
        SetProgress(from + (to - from) * engine::tween::EaseValue(engine::tween::Ease::OutSine, elapsed, t.climbEach), xp);
        co_await engine::NextFrame{};
    }
    // The loop ends without drawing the end value, so the bar is set to it exactly before the
    // camera takes its position.
    SetProgress(to, xp);
    if (ScrollCamera* camera = _scrollCamera.get()) camera->FocusOnPosition(GetProgressPosition(), t.climbEach);
    // The first wait covers the camera's glide, which has the same length; the second holds the
    // view still before the caller goes on.
    co_await engine::WaitForSeconds(t.climbEach);
    co_await engine::WaitForSeconds(t.climbEach);
}

// The list is taken by value because the coroutine outlives the call that starts it; a reference
// could dangle after the first wait.
engine::Routine LeaguesSceneView::StepCompletionSequence(std::vector<StepPtr> steps) {
    LeaguesManager* leagues = LeaguesManager::Instance();
    if (!leagues || leagues->Steps().empty()) co_return;
    const Timings t = CurrentTimings();
    SetInputEnabled(false);
    if (LeaguesPlayerProgressView* marker = PlayerMarker()) marker->HidePlayButton(true);
    const StepPtr& first = leagues->Steps().front();
    // The bar share of the first step, used below as the measure of how far back the opening climb
    // begins.
    const float share = leagues->GetTotalProgress(first, first->TotalXpRequired);
    float start = 0.0f;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const StepPtr step = steps[i];
        const float target = leagues->GetTotalProgress(step, step->TotalXpRequired);
        if (i == 0) {
            // The first climb starts a fifth of a step short of its target: with a share of 0.1
            // and a target of 0.3 the bar starts at 0.28. The label goes back likewise, so a step
            // of 100 XP ending at 500 starts at 480.
            start = target - 0.2f * share;
            SetProgress(start, engine::Mathf::RoundToInt(static_cast<float>(step->TotalXpRequired) -
                                                         0.2f * static_cast<float>(step->XpRequired)));
            // An instant jump, so the camera is already on the bar when the climb begins.
            ReFocusCamera(true);
            co_await engine::WaitForSeconds(t.firstStepPause);
        }
        co_await ShowProgressSequence(start, target, step->TotalXpRequired);
        if (step->IsRankStep()) {
            // Completed before the popup opens, so the step does not depend on the popup being
            // shown or closed.
            leagues->CompleteStep(step);
            UIManager* ui = UIManager::Instance();
            const LeaguesRankData* rank = leagues->Configuration().GetRankData(step->RankId);
            if (ui && rank) {
                if (auto* popup = ui->OpenPopup<LeagueUpOverlayPopup>()) {
                    popup->SetLeague(*rank);
                    // The manager is fetched again at each check, so the wait also ends if the
                    // manager goes away or another popup takes over.
                    const engine::WaitUntil popupClosed([] {
                        const UIManager* manager = UIManager::Instance();
                        return !manager || !dynamic_cast<LeagueUpOverlayPopup*>(manager->CurrentPopup());
                    });
                    co_await popupClosed;
                }
            }
        } else {
            // The marker turns to its claimed look; the coins and gems fly from it.
            LeaguesStepView* marker = _progressView ? _progressView->GetRewardStepView(step->Index) : nullptr;
            if (marker) marker->SetCompleted();
            engine::Transform* origin = marker ? marker->GetRewardContainerTransform() : nullptr;
            co_await engine::WaitForSeconds(t.rewardClaimPause);
            const RewardType type = step->RewardType();
            if (type == RewardType::CardPack) {
                // The pack's screen replaces this one and ends this routine; the visit's finish goes
                // with the reopening, which plays the remaining steps.
                LeaguesScreen* screen = Screen();
                // Taken before paying, because Close runs any callback the screen still holds;
                // left there, the visit would finish as soon as the pack screen replaced this one.
                std::function<void()> onFinish = screen ? screen->TakeCloseCallback() : nullptr;
                leagues->PayReward(step, origin, onFinish, nullptr);
                if (screen && step->IsCompleted.Value() == false && UIManager::Instance() &&
                    UIManager::Instance()->CurrentScreen() == screen)
                    screen->SetCloseCallback(std::move(onFinish));  // no pack screen: the visit goes on
                // Already true when no other screen has opened, in which case the sequence carries
                // on with the next step.
                const engine::WaitUntil backOnScreen([screen] {
                    const UIManager* manager = UIManager::Instance();
                    return !manager || manager->CurrentScreen() == screen;
                });
                co_await backOnScreen;
            } else {
                leagues->PayReward(step, origin, nullptr, nullptr);
                if (type == RewardType::Coins || type == RewardType::Gems)
                    co_await engine::WaitForSeconds(t.rewardPaidPause);
            }
        }
        // The next climb begins where this one ended, so the bar does not jump between steps.
        start = target;
    }
    // The last climb goes from the last completed step to the real balance, which may lie part of
    // the way into the next step.
    co_await ShowProgressSequence(start, leagues->TotalProgress(), leagues->CurrentXpBalance());
    SetInputEnabled(true);
    if (LeaguesPlayerProgressView* marker = PlayerMarker()) marker->ShowPlayButton(false);
    UpdateProgress();
}

}  // namespace Trevant::Features::Leagues
