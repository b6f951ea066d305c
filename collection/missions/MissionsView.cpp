/*
 * Runs one mission card through its cycle of progress, claim, waiting time and next mission.
 * SetMission ties the card to a mission, whose OnUpdated event redraws it through UpdateView and
 * UpdateState. Claiming a complete mission flies medal copies to the track, and when the last one
 * lands the reward is given and CloseMission starts the countdown. The countdown, a rewarded video
 * or gems all end in UnlockNextMission, which asks the manager to change the mission at Index.
 * Timed steps are hosted by the reward manager, so they hold references to the card and check
 * them.
 */
#include "collection/missions/MissionsView.h"

#include <cmath>

#include "cards/CardViewActions.h"
#include "collection/missions/MissionsData.h"
#include "collection/missions/MissionsManager.h"
#include "collection/missions/MissionsRewardManager.h"
#include "collection/missions/MissionsToastManager.h"
#include "core/audio/SoundEffect.h"
#include "core/currency/CurrencyManager.h"
#include "core/haptic/HapticEvent.h"
#include "core/time/DateTimeUtility.h"
#include "core/time/RealDateTime.h"
#include "platform/runtime/GameObject.h"
#include "race/GameManager.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "services/AnalyticsController.h"
#include "shop/SkipItsManager.h"
#include "ui/UiBuilding.h"

namespace Trevant::Features::Missions {

using engine::system::DateTime;
using engine::system::TimeSpan;

namespace {

using Trevant::Features::Cards::ViewParts::SetActive;
using Trevant::Features::Cards::ViewParts::SetObjectActive;
void SetText(const engine::Ref<engine::ui::TextLabel>& label, const std::string& text) {
    if (engine::ui::TextLabel* live = label.get()) live->SetText(text);
}

void ButtonVibration() {
    if (const GameManager* game = GameManager::Instance()) game->ApplyHaptic(Haptic::HapticEvent::ButtonUI);
}

// The slots' timed steps run on the medal track's object, which stays active with the screen hidden.
MissionsRewardManager* Host() { return MissionsRewardManager::Instance(); }

// Ticks once a second and ends by itself when the card is destroyed or its countdown flag is
// cleared.
engine::Routine CountDown(engine::Ref<MissionsView> view) {
    while (true) {
        co_await engine::WaitForSeconds(1.0f);
        if (!view || !view->IsCountDownActive()) co_return;
        view->UpdateCountDown();
    }
}

// The function is called unchecked, so callers must pass a non-empty one that guards its own
// captures.
engine::Routine AfterRealtime(float seconds, std::function<void()> then) {
    co_await engine::WaitForSecondsRealtime(seconds);
    then();
}

// One medal copy: it pops out around the card's medal, waits, then flies onto the track's medal.
engine::Routine FlyMedal(engine::Ref<engine::GameObject> copy, engine::Ref<engine::Transform> target, int index,
                         std::function<void()> arrived) {
    if (!copy) co_return;
    engine::Transform& t = copy->transform();
    const float angle = engine::Random::Range(0.0f, 6.2831853f);
    const float distance = engine::Random::Range(50.0f, 100.0f);
    // A random point on a ring 50 to 100 units around the start, so the copies spread out instead
    // of lying on top of each other.
    const engine::Vector3 out = t.position() + engine::Vector3(std::cos(angle), std::sin(angle), 0.0f) * distance;
    engine::tween::Move(t, out, 0.35f).SetEase(engine::tween::Ease::OutBack);
    engine::tween::Scale(t, 1.0f, 0.35f).SetEase(engine::tween::Ease::OutBack);
    // The wait grows by 0.2 s per index, and the random part is no wider than that step. Index 0
    // leaves after 0.35 to 0.55 s, index 1 after 0.55 to 0.75 s, index 2 after 0.75 to 0.95 s. A
    // wider random part could let an earlier copy land after the last one, which is the one that
    // completes the claim.
    co_await engine::WaitForSeconds(0.35f + engine::Random::Range(0.0f, 0.2f) + static_cast<float>(index) * 0.2f);
    // The copy can be destroyed during a wait, so it is checked after each one and its transform
    // is fetched again.
    if (!copy) co_return;
    if (engine::Transform* end = target.get())
        engine::tween::Move(copy->transform(), end->position(), 0.8f).SetEase(engine::tween::Ease::InOutSine);
    co_await engine::WaitForSeconds(0.8f);
    if (!copy) co_return;
    copy->transform().SetAsLastSibling();
    copy->transform().SetLocalScale(engine::Vector3(1.25f));
    ButtonVibration();
    if (SoundEffect* sound = SoundEffect::Instance()) sound->PlayPassiveClaim();
    engine::Object::Destroy(*copy);
    arrived();
}

}  // namespace

void MissionsView::Awake() {
    if (engine::ui::Button* claim = ClaimButton.get()) claim->onClick.Add(this, &MissionsView::Callback_OnClaim);
    if (engine::ui::Button* rv = RVUnlockButton.get()) rv->onClick.Add(this, &MissionsView::Callback_OnRVUnlock);
    if (engine::ui::Button* gems = GemsUnlockButton.get()) gems->onClick.Add(this, &MissionsView::Callback_OnGemsUnlock);
    ListenToWallet();
}

// Called from Awake and from every SetMission; the flag keeps it to one subscription.
void MissionsView::ListenToWallet() {
    // The wallet may come with a later scene than the card: the first mission shown tries again.
    if (listeningToWallet) return;
    CurrencyManager* wallet = CurrencyManager::Instance();
    if (!wallet) return;
    engine::Ref<MissionsView> self = this;
    walletSubscription = wallet->CurrencyBalanceChanged.Subscribe(
        [self](CurrencyType currency, int amount, engine::Transform* origin) {
            if (self) self->UpdateUnlockButton(currency, amount, origin);
        });
    listeningToWallet = true;
}

// The countdown runs on the reward manager's object, so destroying the card does not end it; it
// has to be stopped here.
void MissionsView::OnDestroy() {
    Detach();
    StopCountDown();
}

// Has to run while _missionsData still points to the old mission. Otherwise that mission would go
// on redrawing this card and raising toasts.
void MissionsView::Detach() {
    if (!_missionsData) return;
    _missionsData->OnUpdated.Remove(this, &MissionsView::UpdateView);
    if (MissionsToastManager* toasts = MissionsToastManager::Instance())
        _missionsData->OnMissionComplete.Remove(toasts, &MissionsToastManager::Show);
}

void MissionsView::SetMission(std::shared_ptr<MissionsData> mission, int index) {
    Index = index;
    ListenToWallet();
    _missionsManager = MissionsManager::Instance();
    // The same mission set again skips the rebinding, so its handlers are not added twice, and is
    // just redrawn. A null mission leaves the card detached with no countdown.
    if (mission != _missionsData) {
        Detach();
        StopCountDown();
        _missionsData = std::move(mission);
        if (!_missionsData) return;
        _missionsData->OnUpdated.Add(this, &MissionsView::UpdateView);
        if (MissionsToastManager* toasts = MissionsToastManager::Instance())
            _missionsData->OnMissionComplete.Add(toasts, &MissionsToastManager::Show);
    }
    if (!_missionsData) return;
    UpdateView(*_missionsData);
    // Covers a mission that was already closed when it reached this card. A countdown that is
    // running is left alone.
    if (_missionsData->GetState() == MissionsState::Closed && !isCountdownActive) StartTimer();
}

void MissionsView::UpdateView(MissionsData& mission) {
    if (engine::ui::Image* icon = Icon.get())
        icon->SetSprite(Trevant::UISystem::Building::NamedSprite(mission.Settings().Icon));
    const int progress = mission.GetProgress();
    const int goal = mission.GetGoal();
    SetText(Title, mission.GetName());
    SetText(ProgressText, std::to_string(progress) + "/" + std::to_string(goal));
    SetText(RewardAmountText, std::to_string(mission.GetRewardAmount()));
    // Progress 3 of 12 fills 0.25 of the bar. A goal of 0 or less gives an empty bar instead of a
    // division by zero.
    if (engine::ui::Image* fill = ProgressBarFill.get())
        fill->SetFillAmount(progress == 0 || goal <= 0 ? 0.0f : static_cast<float>(progress) / static_cast<float>(goal));
    UpdateState(mission.GetState());
}

void MissionsView::UpdateState(MissionsState state) {
    switch (state) {
        case MissionsState::Active: SetStateGroup(true, false, true, false); break;
        case MissionsState::Complete: SetStateGroup(true, false, false, true); break;
        case MissionsState::Closed: SetStateGroup(false, true, false, false); break;
        // An unlisted state leaves the card as it is, without a pop or a notification check.
        default: return;
    }
    if (state == MissionsState::Closed) {
        if (MissionsManager::GemsUnlock()) {
            const CurrencyManager* wallet = CurrencyManager::Instance();
            // The balance passed here is ignored; UpdateUnlockButton asks the wallet itself
            // whether the price can be paid.
            UpdateUnlockButton(CurrencyType::Gems, wallet ? wallet->GetBalance(CurrencyType::Gems) : 0, nullptr);
        } else {
            SetObjectActive(RVUnlockButton, true);
            SetObjectActive(GemsUnlockButton, false);
        }
    }
    DoPopAnimation();
    UnlockClicked = false;
    ClaimClicked = false;
    if (MissionsManager* manager = MissionsManager::Instance(); manager && _missionsData)
        manager->CheckNavBarNotification(*_missionsData);
}

// Also brings back the medal and its amount, which Play hides, once the card is active or complete
// again.
void MissionsView::SetStateGroup(bool commun, bool empty, bool active, bool complete) {
    SetActive(CommunGroup, commun);
    SetActive(EmptyGroup, empty);
    SetActive(ActiveGroup, active);
    SetActive(CompleteGroup, complete);
    SetObjectActive(Medal, active || complete);
    SetObjectActive(RewardAmountText, active || complete);
}

// Serves both as the wallet's event handler and as a direct call. The cost is the price per medal
// times the reward: a price of 5 and 3 medals cost 15 gems. Exactly one of the two buttons is
// shown, the video one when the gems do not suffice. _gemCost is kept because
// Callback_OnGemsUnlock charges that amount.
void MissionsView::UpdateUnlockButton(CurrencyType currency, int, engine::Transform*) {
    if (currency != CurrencyType::Gems || !MissionsManager::GemsUnlock() || !_missionsData) return;
    _gemCost = MissionsManager::GemsUnlockPrice() * _missionsData->GetRewardAmount();
    SetText(gemReviveCostText, std::to_string(_gemCost));
    const CurrencyManager* wallet = CurrencyManager::Instance();
    const bool enough = wallet && wallet->IsEnoughBalance(CurrencyType::Gems, _gemCost);
    SetObjectActive(GemsUnlockButton, enough);
    SetObjectActive(RVUnlockButton, !enough);
}

void MissionsView::DoPopAnimation() {
    engine::Transform& t = gameObject().transform();
    // Starting from 1 keeps a pop that interrupts another from building on a half-changed scale.
    t.SetLocalScale(engine::Vector3(1.0f));
    engine::tween::PunchScale(t, engine::Vector3(0.1f), 0.25f, 10, 1.0f)
        .SetEase(engine::tween::Ease::InOutSine)
        .OnComplete([self = engine::Ref<MissionsView>(this)] {
            if (self) self->gameObject().transform().SetLocalScale(engine::Vector3(1.0f));
        });
}

void MissionsView::Callback_OnClaim() {
    MissionsRewardManager* track = MissionsRewardManager::Instance();
    if (ClaimClicked || !_missionsData || !_missionsManager || !track) return;
    if (_missionsData->GetState() != MissionsState::Complete) return;
    ClaimClicked = true;
    // Read up front because the landing callback runs later, when the card may hold a different
    // mission.
    const int medals = _missionsData->GetRewardAmount();
    track->HideNavBarBeforeCardReward(medals);
    engine::Ref<engine::Transform> origin = Medal ? &Medal->gameObject().transform() : nullptr;
    engine::Ref<MissionsView> self = this;
    Play(Medal, medals, origin, [self, medals] {
        if (!self) return;
        // The medals are given before the mission closes, since closing starts the wait for the
        // next one.
        if (MissionsManager* manager = self->_missionsManager.get()) manager->GiveMedalsReward(medals);
        self->CloseMission();
    });
}

void MissionsView::Play(engine::Ref<engine::ui::Image> icon, int count, engine::Ref<engine::Transform> origin,
                        std::function<void()> completeCallBack) {
    MissionsRewardManager* track = Host();
    SetObjectActive(Medal, false);
    SetObjectActive(RewardAmountText, false);
    engine::Transform* layer = track ? track->GetOverlayLayer() : nullptr;
    engine::Ref<engine::Transform> target = track ? track->GetProgressMedal() : nullptr;
    // With nothing to fly the callback runs at once, so the claim still completes.
    if (!track || count <= 0) {
        if (completeCallBack) completeCallBack();
        return;
    }
    // The copies share one callback object, and just the last copy calls it.
    auto done = std::make_shared<std::function<void()>>(std::move(completeCallBack));
    for (int i = 0; i < count; ++i) {
        engine::GameObject& copy = engine::GameObject::Create("MedalCopy");
        if (layer) copy.transform().SetParent(layer, false);
        if (engine::ui::Image* picture = icon.get()) copy.AddComponent<engine::ui::Image>().SetSprite(picture->sprite());
        // The world position is set after the parenting, so the overlay's own transform does not
        // shift the copy. It starts at scale 0 and FlyMedal grows it to 1.
        if (engine::Transform* from = origin.get()) copy.transform().SetPosition(from->position());
        copy.transform().SetLocalScale(engine::Vector3(0.0f));
        const bool last = i == count - 1;
        track->StartRoutine(FlyMedal(&copy, target, i, [done, last] {
            // The last copy lands last: its final leg starts 0.2 s after the one before.
            if (last && *done) (*done)();
        }));
    }
}

void MissionsView::CloseMission() {
    if (!_missionsData) return;
    _missionsData->Close();
    // Dropping the old stamp before StartTimer makes LoadLastSavedTime write the current time, so
    // the wait runs its full length. A stamp left in place could make the wait look partly or
    // wholly over.
    _missionsData->DeleteLastSavedTime();
    StartTimer();
}

// An existing stamp is kept, so time that has passed since it was written counts towards the wait.
void MissionsView::LoadLastSavedTime() {
    if (!_missionsData) return;
    if (!_missionsData->HasLastSavedTime()) _missionsData->LastSavedTime(RealDateTime::LocalNow());
    lastSavedTime = _missionsData->LastSavedTime();
}

// Countdown length minus the time since the stamp. With 4 hours, a stamp at 10:00 and the clock at
// 12:30, 1.5 hours remain; after 14:00 the result is negative, which callers treat as finished.
TimeSpan MissionsView::TimeLeft() const {
    return TimeSpan::FromHours(MissionsManager::CountdownDuration()) - (RealDateTime::LocalNow() - lastSavedTime);
}

void MissionsView::StartTimer() {
    if (!_missionsData) return;
    LoadLastSavedTime();
    remainingTime = TimeLeft();
    if (remainingTime.TotalSeconds() > 0.0) {
        StartCountDown();
    } else {
        UnlockNextMission();
    }
}

void MissionsView::StartCountDown() {
    // Stops the old routine by its handle. Setting the flag again would otherwise keep the old
    // loop alive beside the new one.
    StopCountDown();
    isCountdownActive = true;
    // Written now because the first tick comes a second later.
    SetText(CountDownTimerText, DateTimeUtility::FormatTimeRemaining(remainingTime, false));
    if (MissionsRewardManager* host = Host()) countdownRoutine = host->StartRoutine(CountDown(this));
}

void MissionsView::StopCountDown() {
    isCountdownActive = false;
    if (MissionsRewardManager* host = Host(); host && countdownRoutine) host->StopRoutine(countdownRoutine);
    countdownRoutine = {};
}

void MissionsView::UpdateCountDown() {
    if (!isCountdownActive) return;
    // Worked out from the clock rather than by subtracting a second per tick, so late or missed
    // ticks do not add up to an error.
    remainingTime = TimeLeft();
    if (remainingTime.TotalSeconds() > 0.0) {
        SetText(CountDownTimerText, DateTimeUtility::FormatTimeRemaining(remainingTime, false));
        return;
    }
    isCountdownActive = false;
    UnlockNextMission();
}

void MissionsView::UnlockNextMission() {
    StopCountDown();
    SetObjectActive(RVUnlockButton, false);
    SetObjectActive(GemsUnlockButton, false);
    if (engine::GameObject* shine = unlockMissionShine.get()) {
        // Off and on again restarts the shine if it is still active from an earlier unlock.
        shine->SetActive(false);
        shine->SetActive(true);
    }
    if (MissionsManager* manager = _missionsManager.get()) manager->ChangeMission(Index);
}

void MissionsView::Callback_OnRVUnlock() {
    if (UnlockClicked) return;
    UnlockClicked = true;
    engine::Ref<MissionsView> self = this;
    auto result = [self](bool success) {
        if (self) self->Callback_OnBuyUnlockComplete(success);
    };
    engine::ui::RectTransform* rect =
        RVUnlockButton ? RVUnlockButton->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
    // When no video could be started, the failure is reported here, which clears UnlockClicked and
    // lets the player try again.
    if (!SkipItsManager::ShowRewarded(result, std::string(AnalyticsController::UnlockMission), rect)) result(false);
}

void MissionsView::Callback_OnGemsUnlock() {
    if (UnlockClicked || !_missionsData) return;
    CurrencyManager* wallet = CurrencyManager::Instance();
    // Checked again at the tap, since the button reflects the balance at its last refresh.
    // UnlockClicked is set before the charge, so a second tap does not pay again while the flag
    // stands.
    if (!wallet || !wallet->IsEnoughBalance(CurrencyType::Gems, _gemCost)) return;
    UnlockClicked = true;
    wallet->RemoveBalance(CurrencyType::Gems, _gemCost, Tracking::TransactionPlacement::missions);
    Callback_OnBuyUnlockComplete(true);
    AnalyticsController::TrackMissionsUnlock(_missionsData->Settings().MissionsDifficulty, _gemCost);
}

// Shared end of both ways to unlock early. Failure frees the buttons; success waits one real
// second, then plays the feedback and changes the mission, or does so at once when there is no
// host.
void MissionsView::Callback_OnBuyUnlockComplete(bool success) {
    if (!success) {
        UnlockClicked = false;
        return;
    }
    // The old countdown ends here: it must not unlock the slot again once the new mission is in.
    StopCountDown();
    engine::Ref<MissionsView> self = this;
    auto unlock = [self] {
        if (!self) return;
        ButtonVibration();
        if (SoundEffect* sound = SoundEffect::Instance()) sound->PlayUpgrade();
        self->UnlockNextMission();
    };
    if (MissionsRewardManager* host = Host())
        host->StartRoutine(AfterRealtime(1.0f, std::move(unlock)));
    else
        unlock();
}

}  // namespace Trevant::Features::Missions
