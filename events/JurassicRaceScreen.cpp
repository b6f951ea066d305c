#include "events/JurassicRaceScreen.h"

#include "core/EventBus.h"
#include "core/audio/AudioLibrary.h"
#include "core/audio/SFXAudioType.h"
#include "core/haptic/HapticEvent.h"
#include "core/time/DateTimeUtility.h"
#include "core/time/RealDateTime.h"
#include "events/EventPoolRowView.h"
#include "events/JurassicRaceManager.h"
#include "events/JurassicRaceRewardManager.h"
#include "events/JurassicRaceRewardView.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Random.h"
#include "platform/system/Format.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "race/GameManager.h"
#include "screens/MainMenuScreen.h"
#include "ui/navigation/NavigationBar.h"

namespace Trevant::Features::JurassicRace {

namespace {

using CollectToWinEvent::EventPoolRowView;

// Opponents shown as racing right now.
constexpr int kLiveOpponents = 2;

void SetActive(engine::Component* component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

}  // namespace

void JurassicRaceScreen::Awake() {
    UIScreen::Awake();
    if (engine::ui::Button* back = _backButton.get())
        back->onClick.Add(this, &JurassicRaceScreen::Callback_OnBackButtonClicked);
    if (engine::ui::Button* play = _playButton.get())
        play->onClick.Add(this, &JurassicRaceScreen::Callback_OnPlayButtonClicked);
    if (JurassicRaceManager* manager = Manager()) {
        manager->OnInitialized.Add(this, &JurassicRaceScreen::Initialize);
        _attached = true;
    }
}

void JurassicRaceScreen::OnDestroy() {
    StopCountDown();
    if (_attached)
        if (JurassicRaceManager* manager = Manager()) manager->OnInitialized.Remove(this, &JurassicRaceScreen::Initialize);
}

JurassicRaceManager* JurassicRaceScreen::Manager() const {
    return _jurassicRaceManager ? _jurassicRaceManager.get() : JurassicRaceManager::Instance();
}

void JurassicRaceScreen::Initialize() {
    JurassicRaceManager* manager = Manager();
    if (!manager) return;
    const int requirement = manager->JurassicRaceKDSettings().GetRaceWinRequirement();
    if (engine::ui::TextLabel* label = _descriptionText.get()) {
        if (_descriptionFormat.empty()) _descriptionFormat = label->text();
        label->SetText(engine::system::Format(_descriptionFormat, requirement));
    }
    if (engine::ui::TextLabel* label = _winRequirementText.get()) {
        if (_winRequirementFormat.empty()) _winRequirementFormat = label->text();
        label->SetText(engine::system::Format(_winRequirementFormat, requirement));
    }
    endDate = manager->JurassicRaceKDSettings().GetEventActiveEndDate();
    engine::tween::DelayedCall(_updatePlayersPositionDelay, [this] { UpdatePoolRowViews(); }, true).SetTarget(*this);
}

void JurassicRaceScreen::Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIScreen::Open(useTransition, transitionParams);
    if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->Hide(true);
    JurassicRaceManager* manager = Manager();
    if (!manager) return;
    // A screen left on the fail view of an earlier event starts over.
    isFailed = false;
    SetActive(_playButton.get(), true);
    SetActive(_countDownText.get(), true);
    Initialize();
    const bool activated = manager->JurassicRaceData().GetState() == EventStates::Activated;
    if (activated) {
        StopCountDown();
        _countDown.value = manager->StartRoutine(CountDownRoutine(engine::Ref<JurassicRaceScreen>(this)));
    }
    SetRandomOpponentsLive();
    manager->UpdatePlayersPositions();
    engine::tween::DelayedCall(
        _updatePlayersPositionDelay / 2.0f,
        [this] {
            UpdatePoolRowViews();
            UpdateRewardPositions();
        },
        true)
        .SetTarget(*this);
    if (!activated) {
        SetTimesUpText();
        _updatePlayersPositionDelay = 0.0f;
        if (JurassicRaceRewardManager* rewards = manager->RewardManager()) rewards->ShowScreen();
    }
}

void JurassicRaceScreen::Close(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    StopCountDown();
    UIScreen::Close(useTransition, transitionParams);
}

void JurassicRaceScreen::StopCountDown() {
    if (!_countDown.value.IsRunning()) return;
    if (JurassicRaceManager* manager = Manager()) manager->StopRoutine(_countDown.value);
}

engine::Routine JurassicRaceScreen::CountDownRoutine(engine::Ref<JurassicRaceScreen> screen) {
    while (JurassicRaceScreen* self = screen.get()) {
        const engine::system::TimeSpan remaining = self->endDate - RealDateTime::LocalNow();
        if (remaining.TotalSeconds() > 0.0) {
            if (engine::ui::TextLabel* label = self->_countDownText.get())
                label->SetText(DateTimeUtility::FormatTimeRemaining(remaining, false));
            co_await engine::WaitForSecondsRealtime(1.0f);
            continue;
        }
        self->SetTimesUpText();
        JurassicRaceManager* manager = self->Manager();
        JurassicRaceRewardManager* rewards = manager ? manager->RewardManager() : nullptr;
        if (rewards && rewards->raceEnded) {
            if (!*GameManager::GameStarted) manager->ShowScreen(0.0f);
        } else if (rewards) {
            rewards->ShowScreen();
        }
        co_return;
    }
}

void JurassicRaceScreen::SetTimesUpText() {
    JurassicRaceManager* manager = Manager();
    if (!manager) return;
    if (engine::ui::TextLabel* label = _countDownText.get()) label->SetText(manager->TimesUpText());
    manager->JurassicRaceData().SetState(EventStates::Complete_TimeUp);
}

void JurassicRaceScreen::SetRandomOpponentsLive() {
    const int rows = static_cast<int>(_JurassicRacePoolRowViews.size());
    std::vector<int> candidates;
    for (int i = 1; i < rows; ++i) {
        if (EventPoolRowView* row = _JurassicRacePoolRowViews[static_cast<std::size_t>(i)].get()) row->SetLive(false);
        candidates.push_back(i);
    }
    // Fewer rows than the live count show what there is.
    for (int drawn = 0; drawn < kLiveOpponents && !candidates.empty(); ++drawn) {
        const int at = engine::Random::Range(0, static_cast<int>(candidates.size()));
        if (EventPoolRowView* row = GetPoolRowViewById(candidates[static_cast<std::size_t>(at)])) row->SetLive(true);
        candidates.erase(candidates.begin() + at);
    }
}

void JurassicRaceScreen::UpdatePoolRowViews() {
    JurassicRaceManager* manager = Manager();
    if (!manager) return;
    const int requirement = manager->JurassicRaceKDSettings().GetRaceWinRequirement();
    for (const auto& participant : manager->EventPlayersData())
        if (EventPoolRowView* row = GetPoolRowViewById(participant->ID())) row->UpdateView(*participant, requirement, false);
}

void JurassicRaceScreen::UpdateRewardPositions() {
    JurassicRaceManager* manager = Manager();
    JurassicRaceRewardManager* rewards = manager ? manager->RewardManager() : nullptr;
    if (!rewards) return;
    const std::vector<int>& order = manager->GetPlayersOrderList();
    for (int id = 0; id < rewards->GetRewardsCount(); ++id) {
        JurassicRaceRewardView* view = rewards->GetRewardViewById(id);
        const EventPoolRowView* row = GetPoolOrderedRowViewById(order, id);
        if (view && row) view->MoveRewardViewTo(*this, row->GetRewardPosition());
    }
}

void JurassicRaceScreen::SetFinishScreen(bool win) {
    SetActive(_playButton.get(), false);
    if (!win) {
        SetFailScreen();
        return;
    }
    if (const GameManager* game = GameManager::Instance()) game->ApplyHaptic(Haptic::HapticEvent::ButtonUI);
    if (const AudioLibrary* audio = AudioLibrary::Instance()) audio->PlaySFX(SFXAudioType::cheer);
    PlayConfetti();
}

void JurassicRaceScreen::SetFailScreen() {
    JurassicRaceManager* manager = Manager();
    if (!manager) return;
    const int requirement = manager->JurassicRaceKDSettings().GetRaceWinRequirement();
    manager->AddOpponenetsProgress(3, requirement, requirement);
    manager->UpdatePlayersPositions();
    UpdatePoolRowViews();
    UpdateRewardPositions();
    _updatePlayersPositionDelay = 1.0f;
    isFailed = true;
    SetActive(_playButton.get(), false);
    SetActive(_countDownText.get(), false);
    if (engine::ui::TextLabel* label = _descriptionText.get()) label->SetText(manager->Config().FailText());
    engine::tween::DelayedCall(1.0f, [this] { UpdateRewardPositions(); }, true).SetTarget(*this);
}

void JurassicRaceScreen::PlayConfetti() {
    if (engine::render::ParticleSystem* confetti = _confetti.get()) confetti->Play();
}

EventPoolRowView* JurassicRaceScreen::GetPoolRowViewById(int playerId) const {
    if (playerId < 0 || playerId >= static_cast<int>(_JurassicRacePoolRowViews.size())) return nullptr;
    return _JurassicRacePoolRowViews[static_cast<std::size_t>(playerId)].get();
}

EventPoolRowView* JurassicRaceScreen::GetPoolOrderedRowViewById(const std::vector<int>& order, int place) const {
    if (place < 0 || place >= static_cast<int>(order.size())) return nullptr;
    return GetPoolRowViewById(order[static_cast<std::size_t>(place)]);
}

void JurassicRaceScreen::Callback_OnBackButtonClicked() {
    JurassicRaceManager* manager = Manager();
    if (!manager) return;
    if (isFailed)
        manager->CloseEvent();
    else if (manager->IsPlaying())
        manager->LeaveJurassicRace();
    else if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance())
        bar->OpenTab<MainMenuScreen>();
}

void JurassicRaceScreen::Callback_OnPlayButtonClicked() {
    if (JurassicRaceManager* manager = Manager()) manager->LoadAndPlay();
}

}  // namespace Trevant::Features::JurassicRace
