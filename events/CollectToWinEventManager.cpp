/*
 * Drives one run of the collect-to-win event, from the window check through play to closing.
 * Initialize adds the two bus handlers, applies the skin and creates the participants; from then
 * on each return to the main menu repeats the status check that activates the event and shows its
 * button. Points come from PickupCollectible during races and from the time the player was away.
 * The stored state in _eventData decides what each step may do, and CloseEvent sets it back to
 * Unavailable. Scene references such as the button, skin setter and rewards manager may be null,
 * so they are tested before use.
 */
#include "events/CollectToWinEventManager.h"

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "events/CollectToWinEventButtonView.h"
#include "events/CollectToWinEventCollectibleController.h"
#include "events/CollectToWinEventCollectibleManager.h"
#include "events/CollectToWinEventRewardManager.h"
#include "events/CollectToWinEventScreen.h"
#include "events/CollectToWinEventSkinSetter.h"
#include "events/WeeklyEventOpponentDifficultyHelper.h"
#include "screens/MainMenuScreen.h"
#include "services/AnalyticsController.h"
#include "ui/UIManager.h"
#include "ui/navigation/NavigationBar.h"

namespace Trevant::Features::CollectToWinEvent {

namespace {

using Trevant::UISystem::UIManager;

constexpr int kNormalDifficulty = static_cast<int>(::WeeklyEventOpponentDifficulty::Normal);
// What each opponent may gain from one pick-up of the player: 0 .. kOpponentGainBound - 1.
constexpr int kOpponentGainBound = 3;

}  // namespace

// The suffix is a static constant, so it can be handed to the base before any member of this class
// is constructed.
CollectToWinEventManager::CollectToWinEventManager() : PoolEventManager(_collectToWinEventPlayerDataSuffix) {}

// An instance that never got past the window check in Initialize has added no handlers, so the
// flag keeps it from removing any.
void CollectToWinEventManager::OnDestroy() {
    if (!_listening) return;
    EventBus::OnMainMenu->Remove(this, &CollectToWinEventManager::OnMainMenu);
    EventBus::OnStartButton->Remove(this, &CollectToWinEventManager::OnGamePlayed);
    _listening = false;
}

bool CollectToWinEventManager::IsEnabled() {
    return static_cast<bool>(FeatureManager::Configuration().CollectToWinEvent);
}

// The conversion to the base pointer needs the complete class, which the header only
// forward-declares; the body therefore has to stay here. Button is defined below for the same
// reason.
PoolEventRewardManager* CollectToWinEventManager::Rewards() const { return RewardManager(); }

void CollectToWinEventManager::Initialize() {
    if (_isInitialized || !IsEnabled()) return;
    // Outside its window the attempt repeats at every call; a stored result not yet shown is
    // taken up at once.
    if (!IsEventsPageCheatActivated() && !_collectToWinEventKDSettings.GetIsEventAvailable() &&
        !IsEndState(_eventData.GetState()))
        return;
    // Kept apart from _isInitialized, so that a further pass through here cannot add the same
    // handlers twice.
    if (!_listening) {
        EventBus::OnMainMenu->Add(this, &CollectToWinEventManager::OnMainMenu);
        EventBus::OnStartButton->Add(this, &CollectToWinEventManager::OnGamePlayed);
        _listening = true;
    }
    if (auto* setter = SkinSetter()) setter->SetSkin(Config().Skin(), false);
    InitializePlayers();
}

// The participants come first because the status check may activate the event. The flag is set
// before OnInitialized is raised, so a listener that calls Initialize again returns at once.
void CollectToWinEventManager::InitializePlayers() {
    CreateParticipants(kNormalDifficulty);
    CollectToWinEventStatusCheck();
    _isInitialized = true;
    OnInitialized.Raise();
}

void CollectToWinEventManager::OnMainMenu() {
    // Only a running event opens by itself.
    if (!_eventData.IsEventVisited() && GetPlayerProgress(0) > 0 && _eventData.GetState() == EventStates::Activated)
        AutoVisitEvent();
    // Once the race has ended the check is skipped, which leaves activation and the button alone;
    // without a rewards manager the race counts as not ended.
    const CollectToWinEventRewardManager* rewards = RewardManager();
    if (!rewards || !rewards->raceEnded) CollectToWinEventStatusCheck();
}

PoolEventButtonView* CollectToWinEventManager::Button() const { return _collectToWinEventButtonView.get(); }

void CollectToWinEventManager::CollectToWinEventStatusCheck() {
    // In the Unavailable state the Activated half of GetIsEventAvailable cannot hold, so the
    // record's own window decides. The state is read again below, so an event activated here gets
    // its button in the same call.
    if (IsEventsPageCheatActivated() ||
        (_eventData.GetState() == EventStates::Unavailable && _collectToWinEventKDSettings.GetIsEventAvailable()))
        ActivateEvent();
    // The time-up is the button's countdown's to find.
    if (_eventData.GetState() != EventStates::Unavailable)
        if (CollectToWinEventButtonView* button = _collectToWinEventButtonView.get()) button->Show();
}

void CollectToWinEventManager::OpenEventScreen() {
    if (UIManager* ui = UIManager::Instance()) ui->OpenScreen<CollectToWinEventScreen>();
}

void CollectToWinEventManager::AddProgressBasedOnLastPlayingDate() {
    // One entry of the list is the player, so 5 entries mean 4 opponents. The size is cast before
    // the subtraction, so an empty list gives -1 and not a huge unsigned number. The interval
    // count stands where PickupCollectible passes its fixed bound, so a longer absence raises the
    // limit of the gain.
    if (const int steps = IntervalsSinceLastPlayed(); steps > 0)
        AddOpponenetsProgress(static_cast<int>(_eventPlayersData.size()) - 1, 0, steps);
    // Each opening counts only the time since the previous one.
    _eventData.SetLastPlayedDate();
}

void CollectToWinEventManager::PickupCollectible(::CollectToWinEventCollectibleController& collectible) {
    // A second touch of the same pick-up counts nothing.
    if (collectible.collected) return;
    // The flag is set here only when there is no manager to take the pick-up; otherwise a second
    // touch would count again.
    if (::CollectToWinEventCollectibleManager* pickups = CollectibleManager())
        pickups->PickupCollectible(collectible);
    else
        collectible.collected = true;
    // By now the pick-up is used up, even if there is no player record to receive the point.
    EventPlayerData* player = MainPlayerData();
    if (!player) return;
    // The player's point first: a target reached on this pick-up wins before any opponent's.
    AddProgress(*player, 1);
    AddOpponenetsProgress(static_cast<int>(_eventPlayersData.size()) - 1, 0, kOpponentGainBound);
}

// The order matters: analytics reads the event data before the state changes and CleanAll runs,
// and the pick-up index moves on before the skin is applied again.
void CollectToWinEventManager::CloseEvent() {
    AnalyticsController::TrackCollectToWinEventComplete(_eventData);
    _eventData.SetState(EventStates::Unavailable);
    if (CollectToWinEventButtonView* button = _collectToWinEventButtonView.get()) button->Hide();
    CleanAll();
    CollectToWinSkin::IncreaseCollectibleIndex();
    // Forced, because the setter compares skins by address and would skip the same skin object
    // even though its pick-up has changed.
    if (auto* setter = SkinSetter()) setter->SetSkin(Config().Skin(), true);
    if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->OpenTab<MainMenuScreen>();
}

}  // namespace Trevant::Features::CollectToWinEvent
