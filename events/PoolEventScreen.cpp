/*
 * Runs the shared flow of a pool event's screen, leaving the manager, the countdown's end and the
 * finish details to derived classes. Open fills in the texts and end date, starts the countdown if
 * the event is activated, then refreshes rows and rewards after a short delay. Rows are indexed by
 * participant id, while rewards are matched to rows through the manager's order of places.
 * SetFinishScreen either celebrates or switches to the fail view, and isFailed then changes what
 * the back button does.
 */
#include "events/PoolEventScreen.h"

#include "core/audio/AudioLibrary.h"
#include "core/audio/SFXAudioType.h"
#include "core/haptic/HapticEvent.h"
#include "core/time/DateTimeUtility.h"
#include "core/time/RealDateTime.h"
#include "events/EventPoolRowView.h"
#include "events/PoolEventManager.h"
#include "events/PoolEventRewardManager.h"
#include "events/PoolEventRewardView.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Random.h"
#include "platform/system/Format.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Image.h"
#include "race/GameManager.h"
#include "screens/MainMenuScreen.h"
#include "ui/navigation/NavigationBar.h"

namespace Trevant::Features {

namespace {

using CollectToWinEvent::EventPoolRowView;

// Opponents shown as racing right now.
constexpr int kLiveOpponents = 2;

}  // namespace

void PoolEventScreen::SetActive(engine::Component* component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

void PoolEventScreen::Awake() {
    UIScreen::Awake();
    if (engine::ui::Button* back = _backButton.get())
        back->onClick.Add(this, &PoolEventScreen::Callback_OnBackButtonClicked);
    if (PoolEventManager* manager = Manager()) {
        manager->OnInitialized.Add(this, &PoolEventScreen::Initialize);
        // Remembers that the handler was added, so OnDestroy removes it only in that case.
        _attached = true;
    }
}

void PoolEventScreen::OnDestroy() {
    // The countdown is stopped first, before the manager is looked up, so it ends even when there
    // is no manager to detach from.
    StopCountDown();
    if (_attached)
        if (PoolEventManager* manager = Manager()) manager->OnInitialized.Remove(this, &PoolEventScreen::Initialize);
}

void PoolEventScreen::Initialize() {
    PoolEventManager* manager = Manager();
    if (!manager) return;
    const int requirement = manager->KDSettings().GetRaceWinRequirement();
    if (engine::ui::TextLabel* label = _descriptionText.get()) {
        // The label's own text serves as the format and is saved before it is overwritten.
        // Initialize runs again on later openings, when the label no longer contains {0}, so the
        // saved copy has to be used from then on.
        if (_descriptionFormat.empty()) _descriptionFormat = label->text();
        label->SetText(engine::system::Format(_descriptionFormat, requirement));
    }
    if (engine::ui::TextLabel* label = _winRequirementText.get()) {
        if (_winRequirementFormat.empty()) _winRequirementFormat = label->text();
        label->SetText(engine::system::Format(_winRequirementFormat, requirement));
    }
    endDate = manager->KDSettings().GetEventActiveEndDate();
    engine::tween::DelayedCall(_updatePlayersPositionDelay, [this] { UpdatePoolRowViews(); }, true).SetTarget(*this);
}

void PoolEventScreen::Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIScreen::Open(useTransition, transitionParams);
    if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->Hide(true);
    OnOpening();
    PoolEventManager* manager = Manager();
    if (!manager) return;
    // A screen left on the fail view of an earlier event starts over.
    isFailed = false;
    SetActive(_countDownText.get(), true);
    // This must come before the countdown starts, because it sets the endDate that the routine
    // reads on its first pass.
    Initialize();
    const bool activated = manager->Data().GetState() == EventStates::Activated;
    if (activated) {
        // Opening again while a countdown runs would otherwise leave two routines writing to the
        // same label.
        StopCountDown();
        _countDown.value = StartRoutine(CountDownRoutine(engine::Ref<PoolEventScreen>(this)));
    }
    SetRandomOpponentsLive();
    manager->UpdatePlayersPositions();
    // Half the delay puts this ahead of the refresh queued in Initialize: with a delay of 1.0,
    // rows and rewards update here at 0.5 s and the rows once more at 1.0 s.
    engine::tween::DelayedCall(
        _updatePlayersPositionDelay / 2.0f,
        [this] {
            UpdatePoolRowViews();
            UpdateRewardPositions();
        },
        true)
        .SetTarget(*this);
    if (!activated) {
        ShowEndedCountDown();
        // The two delayed calls above have already read the old value, so the zero delay counts
        // from the next Initialize or Open.
        _updatePlayersPositionDelay = 0.0f;
        if (PoolEventRewardManager* rewards = manager->Rewards()) rewards->ShowScreen();
    }
}

void PoolEventScreen::Close(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    StopCountDown();
    UIScreen::Close(useTransition, transitionParams);
}

void PoolEventScreen::StopCountDown() {
    if (_countDown.value.IsRunning()) StopRoutine(_countDown.value);
}

// The routine is static and holds a Ref instead of this. It resolves the screen anew after each
// wait, so a screen destroyed in the meantime simply ends the loop. Once no time remains it calls
// OnCountDownEnded a single time and finishes.
engine::Routine PoolEventScreen::CountDownRoutine(engine::Ref<PoolEventScreen> screen) {
    while (PoolEventScreen* self = screen.get()) {
        const engine::system::TimeSpan remaining = self->endDate - RealDateTime::LocalNow();
        if (remaining.TotalSeconds() > 0.0) {
            if (engine::ui::TextLabel* label = self->_countDownText.get())
                label->SetText(DateTimeUtility::FormatTimeRemaining(remaining, false));
            // The pointer self must not be used after this wait; continuing returns to the loop
            // head, which fetches it again.
            co_await engine::WaitForSecondsRealtime(1.0f);
            continue;
        }
        self->OnCountDownEnded();
        co_return;
    }
}

void PoolEventScreen::SetRandomOpponentsLive() {
    const int rows = static_cast<int>(_poolRowViews.size());
    std::vector<int> candidates;
    // Counting from 1 leaves row 0 out: its live mark is neither cleared nor drawn here.
    for (int i = 1; i < rows; ++i) {
        if (EventPoolRowView* row = _poolRowViews[static_cast<std::size_t>(i)].get()) row->SetLive(false);
        candidates.push_back(i);
    }
    // Fewer rows than the live count show what there is.
    for (int drawn = 0; drawn < kLiveOpponents && !candidates.empty(); ++drawn) {
        const int at = engine::Random::Range(0, static_cast<int>(candidates.size()));
        if (EventPoolRowView* row = GetPoolRowViewById(candidates[static_cast<std::size_t>(at)])) row->SetLive(true);
        // Removing the drawn entry keeps the same row from being picked twice. With five rows the
        // candidates are 1, 2, 3, 4; drawing index 2 marks row 3 and leaves 1, 2, 4 for the second
        // draw.
        candidates.erase(candidates.begin() + at);
    }
}

void PoolEventScreen::UpdatePoolRowViews() {
    PoolEventManager* manager = Manager();
    if (!manager) return;
    const int requirement = manager->KDSettings().GetRaceWinRequirement();
    const std::shared_ptr<engine::render::Sprite> icon = RowProgressIcon();
    for (const auto& participant : manager->EventPlayersData()) {
        EventPoolRowView* row = GetPoolRowViewById(participant->ID());
        // A participant without a row is skipped, so the screen may have fewer rows than the event
        // has participants.
        if (!row) continue;
        row->UpdateView(*participant, requirement, icon != nullptr);
        if (icon && row->_progressIcon) row->_progressIcon->SetSprite(icon);
    }
}

void PoolEventScreen::UpdateRewardPositions() {
    PoolEventManager* manager = Manager();
    PoolEventRewardManager* rewards = manager ? manager->Rewards() : nullptr;
    if (!rewards) return;
    const std::vector<int>& order = manager->GetPlayersOrderList();
    for (int id = 0; id < rewards->GetRewardsCount(); ++id) {
        PoolEventRewardView* view = rewards->GetRewardViewById(id);
        // The reward id doubles as the place in the order. With an order of 3, 0, 4, reward 0 goes
        // to row 3, reward 1 to row 0 and reward 2 to row 4. A reward beyond the end of the order
        // gets no row and stays where it is.
        const EventPoolRowView* row = GetPoolOrderedRowViewById(order, id);
        if (view && row) view->MoveRewardViewTo(*this, row->GetRewardPosition());
    }
}

void PoolEventScreen::SetFinishScreen(bool win) {
    if (!win) {
        SetFailScreen();
        return;
    }
    HideForWin();
    if (const GameManager* game = GameManager::Instance()) game->ApplyHaptic(Haptic::HapticEvent::ButtonUI);
    if (const AudioLibrary* audio = AudioLibrary::Instance()) audio->PlaySFX(SFXAudioType::cheer);
    PlayConfetti();
}

void PoolEventScreen::SetFailScreen() {
    PoolEventManager* manager = Manager();
    if (!manager) return;
    // The order matters: opponents are raised first, then the places are worked out from the new
    // scores, and only then are rows and rewards drawn from them.
    RaiseOpponentsOnFail();
    manager->UpdatePlayersPositions();
    UpdatePoolRowViews();
    UpdateRewardPositions();
    _updatePlayersPositionDelay = 1.0f;
    isFailed = true;
    SetActive(_countDownText.get(), false);
    // This replaces the description on the label only. The saved format is untouched, so the
    // Initialize call in the next Open brings the normal text back.
    if (engine::ui::TextLabel* label = _descriptionText.get()) label->SetText(manager->FailText());
    DressFailScreen();
    // The positions are read again a second later, which carries the rewards along if their rows
    // have shifted since the first move.
    engine::tween::DelayedCall(1.0f, [this] { UpdateRewardPositions(); }, true).SetTarget(*this);
}

void PoolEventScreen::PlayConfetti() {
    if (engine::render::ParticleSystem* confetti = _confetti.get()) confetti->Play();
}

EventPoolRowView* PoolEventScreen::GetPoolRowViewById(int playerId) const {
    // An id outside the list, such as -1 for a free place, gives null, and so does an empty
    // reference in the list. Callers therefore check the result before using it.
    if (playerId < 0 || playerId >= static_cast<int>(_poolRowViews.size())) return nullptr;
    return _poolRowViews[static_cast<std::size_t>(playerId)].get();
}

EventPoolRowView* PoolEventScreen::GetPoolOrderedRowViewById(const std::vector<int>& order, int place) const {
    if (place < 0 || place >= static_cast<int>(order.size())) return nullptr;
    return GetPoolRowViewById(order[static_cast<std::size_t>(place)]);
}

void PoolEventScreen::Callback_OnBackButtonClicked() {
    PoolEventManager* manager = Manager();
    if (!manager) return;
    // After a failed finish, going back closes the event itself; otherwise it just switches to the
    // main menu tab and leaves the event running.
    if (isFailed)
        manager->CloseEvent();
    else if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance())
        bar->OpenTab<MainMenuScreen>();
}

}  // namespace Trevant::Features
