/*
 * Keeps the player's chest slots and moves each chest from assignment through counted wins and a
 * running timer to the opened card pack. Awake builds the slots and subscribes to events, and
 * OnStateLoaded fills the slots from the save once. After that, wins advance the active chest,
 * Update runs the timer and a rewarded video can shorten it. Changes are passed on to the save,
 * the slot widgets and the local notifications. Nothing is saved or counted as a win until the
 * stored state has been loaded.
 */
#include "collection/chests/ChestManager.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "cards/CardPackManager.h"
#include "collection/PlayerChestsState.h"
#include "collection/chests/ChestUI.h"
#include "collection/records/ClashChestsRemoteConfig.h"
#include "core/EventBus.h"
#include "core/data/PlayerDataManager.h"
#include "modes/CupManager.h"
#include "platform/i18n/Localization.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/system/DateTime.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/Format.h"
#include "platform/system/Math.h"
#include "platform/system/Text.h"
#include "platform/system/TimeSpan.h"
#include "screens/MainMenuScreen.h"
#include "services/AnalyticsController.h"
#include "services/LocalNotificationManager.h"
#include "shop/SkipItsManager.h"
#include "ui/UIManager.h"
#include "ui/navigation/NavigationBar.h"

using engine::system::Format;
using Trevant::Features::LocalNotification::LocalNotificationManager;

namespace {

// The enum's own name, for example "Rare". It is sent to analytics and, in upper case, serves as
// the translation key in notifications.
std::string RarityName(const ChestData& chest) { return std::string(engine::system::Enum<CardRarity>::NameOf(chest.rarity)); }

// The unlock time rounded to a whole number for analytics, so 59.6 is reported as 60.
int TimerDuration(const ChestData& chest) {
    return static_cast<int>(engine::system::Math::Round(static_cast<double>(PlayerChestSlot::GetUnlockTime(chest))));
}

}  // namespace

// Without a remote configuration a default-constructed one is returned, so callers never need a
// null check. It is static, which keeps the returned reference valid.
const ClashChestsRemoteConfig& ChestManager::Config() const {
    static const ClashChestsRemoteConfig none{};
    const ClashChestsRemoteConfig* remote = PlayerChestSlot::Remote();
    return remote ? *remote : none;
}

// A negative setting counts as zero. Awake converts the result to an unsigned size, where -1 would
// turn into an enormous slot count.
int ChestManager::MaxSlots() const { return Config().MaxSlots > 0 ? Config().MaxSlots : 0; }
int ChestManager::AdTimeReduction() const { return Config().AdTimeReductionInSeconds; }
PlayerChestsState& ChestManager::State() const { return ChestPersistenceService::State(); }
bool ChestManager::IsEnabled() const { return Config().IsEnabled; }

bool ChestManager::AreFreeSlots() const {
    for (const PlayerChestSlot& slot : ChestSlots)
        if (slot.State == ChestSlotState::Empty) return true;
    return false;
}

// A second instance, or a switched-off feature, stops before any slot or subscription exists. The
// other methods rely on that: Update returns on the empty slot list, and wins and saves on the
// unset `_isInitialized`.
void ChestManager::Awake() {
    SingletonMB<ChestManager>::Awake();
    if (Instance() != this || !IsEnabled()) return;
    for (const auto& chest : _allChests) {
        if (!chest) continue;
        // The first chest of a given name stays in the map. A later duplicate is only logged and
        // cannot be found by name.
        if (!_allChestsMap.emplace(chest->chestName, chest).second)
            engine::Log::Warning("Duplicate ChestData name: " + chest->chestName + ".");
    }
    // The slots get their final number before the progression service is built on them and before
    // the stored state is loaded into them.
    ChestSlots.assign(static_cast<std::size_t>(MaxSlots()), PlayerChestSlot{});
    _chestProgressionService = std::make_unique<ChestProgressionService>(ChestSlots);
    _stateLoaded = Data::PlayerDataManager::StateLoadedEvent->Subscribe([this] { OnStateLoaded(); });
    _qualified = EventBus::PlayerQualifiedEvent->Subscribe([this] { OnRaceQualified(); });
    if (auto* cups = CupManager::Instance()) _cupUnlocked = cups->OnCupUnlocked.Subscribe([this](CupData& cup) { OnCupUnlocked(cup); });
    if (auto* notifications = LocalNotificationManager::Instance())
        _notifications = notifications->NotificationsScheduledEvent.Subscribe([this] { OnNotificationsScheduled(); });
    // The save records may already have been announced (the saved-data manager loads them as it is
    // made): then they are read now.
    if (Data::PlayerDataManager::Instance()) OnStateLoaded();
}

void ChestManager::OnDestroy() {
    Unsubscribe();
    SingletonMB<ChestManager>::OnDestroy();
}

void ChestManager::Unsubscribe() {
    _stateLoaded.Reset();
    _qualified.Reset();
    _cupUnlocked.Reset();
    _notifications.Reset();
}

// Saves on going to the background as well as on quitting, because mobile systems may end a paused
// app without a quit call.
void ChestManager::OnApplicationPause(bool paused) {
    if (paused) SaveChestsState();
}

void ChestManager::OnApplicationQuit() { SaveChestsState(); }

// Can be reached both from the event and directly from Awake, so the flag lets only the first call
// through. Without that, a repeated announcement would load the stored slots over the current
// progress. Unlocks still running from an earlier session get their notification scheduled here.
void ChestManager::OnStateLoaded() {
    if (_isInitialized || !Data::PlayerDataManager::Instance()) return;
    if (_chestUI) _chestUI->Init(MaxSlots());
    _chestPersistenceService.LoadAllSlotsState(&ChestSlots, _allChestsMap, MaxSlots());
    StartRoutine(AfterLoad());
    _isInitialized = true;
    for (PlayerChestSlot& slot : ChestSlots) ScheduleNotification(slot);
}

// Waits one frame before touching the widgets. The wait also lets OnStateLoaded set
// `_isInitialized`, without which SaveChestsState would return and the first chest would not be
// stored.
engine::Routine ChestManager::AfterLoad() {
    co_await engine::NextFrame{};
    RefreshAll();
    if (AssignFirstChestIfNeeded()) {
        SaveChestsState();
        RefreshSlot(0);
    }
}

// Returns true only if a chest was placed in slot 0, which tells AfterLoad to save and redraw it.
// The failures differ: a missing or unknown first name leaves the new-player flag unset, so the
// next start tries again, while an occupied first slot marks the gift as handled for good.
bool ChestManager::AssignFirstChestIfNeeded() {
    if (_chestPersistenceService.HasReceivedInitialChest()) return false;
    const auto& order = Config().InitialChestsOrder;
    const auto found = order.empty() ? _allChestsMap.end() : _allChestsMap.find(order.front());
    if (found == _allChestsMap.end()) {
        engine::Log::Error("InitialChestAllocator: `firstChestConfig` is not assigned. Cannot assign a specific first chest.");
        return false;
    }
    if (ChestSlots.empty()) engine::Log::Error("InitialChestAllocator: Chest slots not initialized.");
    if (ChestSlots.empty() || ChestSlots.front().State != ChestSlotState::Empty) {
        engine::Log::Error(
            "InitialChestAllocator: First chest slot is not empty or not available. Skipping first chest assignment, but marking as handled.");
        _chestPersistenceService.SaveNewPlayerFlag(true);
        return false;
    }
    ChestSlots.front().AssignChest(found->second, 0);
    _chestPersistenceService.OnChestAdded();
    _chestPersistenceService.SaveNewPlayerFlag(true);
    return true;
}

// A weighted draw. With weights 50, 30, 15 and 5 the total is 100; for a draw of 85, "None" leaves
// 35, "Common" leaves 5, and 15 > 5 picks "Rare". Negative weights count as zero, and a zero
// weight is never chosen because the comparison is strict. "None" is a chest name like the others;
// an empty result means that no weight was positive.
std::optional<std::string> ChestManager::RollChest() const {
    const ClashChestsRemoteConfig& c = Config();
    const std::pair<const char*, int> items[] = {{"None", c.NoneChestDropWeight},
                                                 {"Common", c.CommonChestDropWeight},
                                                 {"Rare", c.RareChestDropWeight},
                                                 {"Epic", c.EpicChestDropWeight}};
    int total = 0;
    for (const auto& item : items) total += item.second > 0 ? item.second : 0;
    if (total <= 0) return std::nullopt;
    int r = engine::Random::Range(0, total);
    for (const auto& item : items) {
        const int weight = item.second > 0 ? item.second : 0;
        if (weight > r) return std::string(item.first);
        r -= weight;
    }
    return std::nullopt;
}

// The configured opening sequence comes first, then the random roll. With three names in the
// order, indices 0 to 2 use them and index 3 onwards rolls. Returns null if the roll gives nothing
// or the name is not in the catalogue, and callers must expect that.
std::shared_ptr<const ChestData> ChestManager::GetNextChest() const {
    const auto& order = Config().InitialChestsOrder;
    const int index = State().CurrentChestIndex;
    std::optional<std::string> name;
    if (index >= 0 && static_cast<std::size_t>(index) < order.size())
        name = order[static_cast<std::size_t>(index)];
    else
        name = RollChest();
    if (!name) return nullptr;
    const auto found = _allChestsMap.find(*name);
    return found == _allChestsMap.end() ? nullptr : found->second;
}

// Puts the next chest into the first empty slot and returns its index, or -1 if no slot is empty
// or no chest is found. It redraws the slot but does not save, so HandleGameWinOutcome marks the
// state as changed after a successful call.
int ChestManager::AddFollowUpChest() {
    const auto empty = std::find_if(ChestSlots.begin(), ChestSlots.end(),
                                    [](const PlayerChestSlot& slot) { return slot.State == ChestSlotState::Empty; });
    if (empty == ChestSlots.end()) {
        engine::Log::Info("FollowUpChestService: No empty slots available for a new follow-up chest.");
        return -1;
    }
    const int index = static_cast<int>(empty - ChestSlots.begin());
    auto chest = GetNextChest();
    if (!chest) {
        engine::Log::Warning("FollowUpChestService: No suitable ChestData found to add as a follow-up chest.");
        return -1;
    }
    engine::Log::Info(Format("FollowUpChestService: Adding new chest '{0}' (requires {1} wins) to slot {2}.", chest->chestName,
                             chest->gamesToWinForChest, index));
    // The log line above has to come first, since the chest pointer is moved away here.
    empty->AssignChest(std::move(chest), index);
    RefreshSlot(index);
    _chestPersistenceService.OnChestAdded();
    return index;
}

void ChestManager::OnRaceQualified() { OnWin(ChestData::WinType::Race); }

void ChestManager::OnCupUnlocked(CupData&) { OnWin(ChestData::WinType::Cup); }

// Races and cups share this path. If no chest is collecting wins, a new one is added and the same
// win may already count towards it. A win of the other type is dropped without touching the chest:
// a cup does nothing for a chest that wants races.
void ChestManager::OnWin(ChestData::WinType type) {
    if (!_isInitialized || !_chestProgressionService) return;
    const bool race = type == ChestData::WinType::Race;
    PlayerChestSlot* active = _chestProgressionService->GetActiveSlotForProgression();
    if (!active) {
        const int index = AddFollowUpChest();
        if (index < 0) {
            engine::Log::Info(race ? "OnRaceQualified: No active slot." : "OnCupUnlocked: No active slot.");
            return;
        }
        active = &ChestSlots[static_cast<std::size_t>(index)];
    }
    if (active->CurrentChest->winType != type) {
        engine::Log::Info(race ? "OnRaceQualified: Active chest '" + active->CurrentChest->chestName + "' not Race type."
                               : "OnCupUnlocked: Active chest '" + active->CurrentChest->chestName + "' not Cup type.");
        return;
    }
    HandleGameWinOutcome(_chestProgressionService->ProcessWinForActiveSlot());
}

// The result is taken by value because a successful follow-up chest changes it. That way a win
// that finishes one chest and brings in another leads to a single save, made after both changes.
void ChestManager::HandleGameWinOutcome(WinProcessingResult result) {
    if (!result.WinWasProcessed) return;
    std::vector<int> positions = result.SlotsToUpdateUI;
    std::sort(positions.begin(), positions.end());
    for (int position : positions) RefreshSlot(position);
    if (result.FollowUpChestAttemptRequired && AddFollowUpChest() >= 0) result.StateChanged = true;
    if (result.StateChanged) SaveChestsState();
}

// Slots are compared by address, so `currentSlot` must point into ChestSlots. A copy would find
// its own original and report it as another chest.
bool ChestManager::IsAnyOtherChestUnlocking(const PlayerChestSlot* currentSlot) const {
    for (const PlayerChestSlot& slot : ChestSlots)
        if (&slot != currentSlot && slot.State == ChestSlotState::Unlocking) return true;
    return false;
}

// Only one chest unlocks at a time. If the slot refuses to start, nothing is tracked, saved or
// scheduled. The event comes last, so its listeners find the new state already saved and drawn.
void ChestManager::StartUnlockingChest(PlayerChestSlot* slot) {
    if (!slot) return;
    if (IsAnyOtherChestUnlocking(slot)) {
        engine::Log::Warning("Another chest is already unlocking.");
        return;
    }
    if (!slot->StartUnlocking()) return;
    TrackChestStarted(*slot);
    SaveChestsState();
    RefreshAll();
    ScheduleNotification(*slot);
    StartUnlockEvent.Raise();
}

// Advances the timers of unlocking slots. The countdown text is redrawn every 30th frame only,
// about twice a second at 60 frames per second, while the end of a timer is handled in the frame
// it happens. Saving waits until after the loop, so several chests finishing together cost one
// save.
void ChestManager::Update() {
    if (ChestSlots.empty()) return;
    bool anyReady = false;
    for (PlayerChestSlot& slot : ChestSlots) {
        if (slot.State != ChestSlotState::Unlocking) continue;
        slot.UpdateTimer();
        if (slot.State == ChestSlotState::Unlocking) {
            if (engine::Time::frameCount() % 30 == 0 && _chestUI) _chestUI->UpdateTimer(slot);
        } else if (slot.State == ChestSlotState::ReadyToOpen) {
            anyReady = true;
            RefreshAll();
            // Raised while the loop is still walking ChestSlots, so a listener may change a slot
            // but must not add or remove elements.
            FinishUnlockEvent.Raise();
        }
    }
    if (anyReady) SaveChestsState();
}

// Refuses an invalid index, a chest that is not unlocking and one with no time left, so that no
// video is shown for nothing. The slot is remembered by index until the video ends; a new request
// replaces it.
void ChestManager::RequestAdToReduceTime(int slotIndex) {
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= ChestSlots.size()) {
        engine::Log::Error(Format("Invalid slot index for ad: {0}", slotIndex));
        return;
    }
    const PlayerChestSlot& slot = ChestSlots[static_cast<std::size_t>(slotIndex)];
    if (slot.State != ChestSlotState::Unlocking) {
        engine::Log::Warning(Format("Chest in slot {0} not unlocking. State: {1}", slotIndex,
                                    std::string(engine::system::Enum<ChestSlotState>::NameOf(slot.State))));
        return;
    }
    if (slot.RemainingUnlockTime <= 0.0f) {
        engine::Log::Warning(Format("Chest in slot {0} has no time left.", slotIndex));
        return;
    }
    _slotIndexForAdReward = slotIndex;
    engine::Log::Info(Format("Requesting ad for slot {0}.", slotIndex));
    engine::Ref<ChestManager> self(this);
    auto watched = [self](bool success) {
        if (self) self->OnRVWatched(success);
    };
    SkipItsManager::ShowRewarded(std::move(watched), "chest_reduce_time", nullptr);
}

// The slot is checked again because its timer may have run out while the video played, and then
// there is nothing left to shorten. A failed video leaves the remembered index as it is, and the
// next request overwrites it.
void ChestManager::OnRVWatched(bool success) {
    if (!success) return;
    engine::Log::Info("OnRVWatched callback.");
    if (_slotIndexForAdReward < 0 || static_cast<std::size_t>(_slotIndexForAdReward) >= ChestSlots.size()) {
        engine::Log::Error(Format("Invalid slot index {0}.", _slotIndexForAdReward));
    } else if (PlayerChestSlot& slot = ChestSlots[static_cast<std::size_t>(_slotIndexForAdReward)];
               slot.State == ChestSlotState::Unlocking) {
        slot.ReduceUnlockTime(static_cast<float>(AdTimeReduction()));
        SaveChestsState();
        RefreshSlot(_slotIndexForAdReward);
        // The pending notification carries the old delay, so it is cancelled and scheduled anew.
        // If the reduction finished the chest, ScheduleNotification does nothing and no reminder
        // remains.
        CancelNotification(slot);
        ScheduleNotification(slot);
        if (_chestUI) _chestUI->TriggerTimerAnimation(slot);
        ReduceTimeEvent.Raise(slot);
        // A chest finished by the video opens at once, without another tap. This comes after the
        // updates above because opening resets the slot.
        if (slot.State == ChestSlotState::ReadyToOpen) OpenChest(&slot);
    }
    _slotIndexForAdReward = -1;
}

// Opens a finished chest as a card pack of the chest's rarity. A slot in another state is only
// logged, so a repeated call after the reset gives no second pack.
void ChestManager::OpenChest(PlayerChestSlot* slot) {
    if (!slot) return;
    if (slot->State != ChestSlotState::ReadyToOpen || !slot->CurrentChest) {
        engine::Log::Warning(Format("Cannot open chest in slot {0}. State: {1}", slot->SlotIndex,
                                    std::string(engine::system::Enum<ChestSlotState>::NameOf(slot->State))));
        return;
    }
    // Read before the reset, since the pack is opened only after the slot has given up its chest.
    const CardRarity rarity = slot->CurrentChest->rarity;
    slot->ResetSlot();
    // The emptied slot is saved before the pack opens. If the app ends during the pack screen, the
    // chest does not come back ready to open.
    SaveChestsState();
    // The position comes from the pointer's distance to the first slot, so `slot` must be an
    // element of ChestSlots.
    RefreshSlot(static_cast<int>(slot - ChestSlots.data()));
    if (auto* packs = Trevant::Features::Cards::CardPackManager::Instance())
        packs->OpenCardPack(
            rarity,
            [] {
                if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->Show();
                if (auto* ui = Trevant::UISystem::UIManager::Instance()) ui->OpenScreen<MainMenuScreen>();
            },
            ScreenPlacement::shop);
}

// Schedules the reminder for the end of a running unlock and stores its id in the slot, where
// CancelNotification finds it. Slots that are not unlocking are skipped, so callers can pass any
// slot without checking.
void ChestManager::ScheduleNotification(PlayerChestSlot& slot) {
    if (slot.State != ChestSlotState::Unlocking || !slot.CurrentChest) return;
    auto* notifications = LocalNotificationManager::Instance();
    if (!notifications) return;
    const auto seconds = engine::system::Math::RoundToInt64(static_cast<double>(slot.RemainingUnlockTime));
    // The rarity name in upper case is itself a translation key: "Rare" looks up "RARE", and the
    // translated word is then put into the title.
    const std::string rarity = engine::system::Text::ToUpper(RarityName(*slot.CurrentChest));
    const std::string title = Format(engine::i18n::Localization::GetTranslation("CHEST_NOTIFICATION_TITLE"),
                                     engine::i18n::Localization::GetTranslation(rarity));
    const std::string body = engine::i18n::Localization::GetTranslation("CHEST_NOTIFICATION_DESCRIPTION");
    const auto now = engine::system::DeviceClock::UtcNow();
    // The request id is the current Unix time in whole seconds: one minute after the epoch it
    // would be 60.
    const int requestId = static_cast<int>((now.Ticks() - engine::system::DateTime::UnixEpochTicks) /
                                           engine::system::TimeSpan::TicksPerSecond);
    const int id = notifications->ScheduleNotification(title, body, engine::system::TimeSpan::FromSeconds(static_cast<double>(seconds)),
                                                       requestId);
    slot.SetNotificationId(id);
    engine::Log::Warning(Format("Scheduled notif for {0} at {1} with delay {2}", slot.CurrentChest->chestName, id, seconds));
}

// The id stays in the slot afterwards. OnRVWatched schedules again right after, which replaces it
// if the chest is still unlocking.
void ChestManager::CancelNotification(PlayerChestSlot& slot) {
    const int id = slot.NotificationId();
    engine::Log::Warning(Format("Canceled notif for {0}", id));
    if (auto* notifications = LocalNotificationManager::Instance()) notifications->CancelNotification(id);
}

// Runs through all slots each time the notification manager raises its event, and adds the
// reminder for whichever chest is unlocking.
void ChestManager::OnNotificationsScheduled() {
    if (!_isInitialized) return;
    for (PlayerChestSlot& slot : ChestSlots) ScheduleNotification(slot);
}

// Before the stored state is loaded the slots are still the blank ones from Awake. Saving them,
// for example on an early pause, would overwrite the player's chests.
void ChestManager::SaveChestsState() {
    if (!IsEnabled() || !_isInitialized) return;
    _chestPersistenceService.SaveAllSlotsState(&ChestSlots);
}

// Positions out of range and a missing UI are ignored, so game logic runs the same with no chest
// strip on screen.
void ChestManager::RefreshSlot(int position) {
    if (_chestUI && position >= 0 && static_cast<std::size_t>(position) < ChestSlots.size())
        _chestUI->UpdateChestSlotUI(ChestSlots[static_cast<std::size_t>(position)]);
}

void ChestManager::RefreshAll() {
    if (_chestUI) _chestUI->RefreshAllChestSlots();
}

void ChestManager::TrackChestStarted(const PlayerChestSlot& slot) const {
    if (slot.CurrentChest) AnalyticsController::TrackChestStarted(RarityName(*slot.CurrentChest), TimerDuration(*slot.CurrentChest));
}

void ChestManager::TrackChestPressed(const PlayerChestSlot& slot) const {
    if (slot.CurrentChest) AnalyticsController::TrackChestPressed(RarityName(*slot.CurrentChest), TimerDuration(*slot.CurrentChest));
}

// Reports nothing for a slot without a chest, so it has to be called while the chest is still
// assigned, before the slot is reset. It alone among the tracking calls also sends the number of
// videos watched.
void ChestManager::TrackChestOpened(const PlayerChestSlot& slot) const {
    if (slot.CurrentChest)
        AnalyticsController::TrackChestOpened(RarityName(*slot.CurrentChest), TimerDuration(*slot.CurrentChest),
                                              slot.AdsWatchedCount);
}

void ChestManager::TrackChestAppear(const PlayerChestSlot& slot) const {
    if (slot.CurrentChest) AnalyticsController::TrackChestAppear(RarityName(*slot.CurrentChest), TimerDuration(*slot.CurrentChest));
}
