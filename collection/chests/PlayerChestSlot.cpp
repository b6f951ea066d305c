/*
 * Holds one slot's chest and its life cycle: Empty, Locked while wins are collected, Unlocking
 * while the timer runs, then ReadyToOpen until the slot is reset. The timer is worked out from the
 * stored UTC start, the configured wait and the number of ads watched, so time spent with the game
 * closed counts too. Saving writes these values with the chest's name, and loading looks the name
 * up again and recalculates a running timer. GetUIState turns the state and wins into what the
 * widgets show.
 */
#include "collection/chests/PlayerChestSlot.h"

#include "collection/records/ClashChestsRemoteConfig.h"
#include "core/features/FeatureConfiguration.h"
#include "core/features/FeatureManager.h"
#include "core/prefs/PlayerPrefsInt.h"
#include "platform/runtime/Log.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/Format.h"
#include "platform/system/TimeSpan.h"

namespace {

using engine::system::DateTime;
using engine::system::DeviceClock;
using engine::system::Format;

std::string NameOf(ChestSlotState state) { return std::string(engine::system::Enum<ChestSlotState>::NameOf(state)); }

}  // namespace

// The result can be null, so users of it need a fallback, as GetUnlockTime and
// CalculatedRemainingTime have.
const ClashChestsRemoteConfig* PlayerChestSlot::Remote() {
    return FeatureManager::Configuration().ClashChestsConfig.ConfigPtr().get();
}

// The key joins chest name and slot index, so an id is found only while the same chest sits in the
// same slot. Read it before ResetSlot: without a chest NotificationId returns 0 and
// SetNotificationId does nothing.
std::string PlayerChestSlot::NotificationPrefsKey() const {
    return Format("ChestManager_NotificationId_{0}_{1}", CurrentChest ? CurrentChest->chestName : std::string(), SlotIndex);
}

int PlayerChestSlot::NotificationId() const {
    if (!CurrentChest) return 0;
    return PlayerPrefsVars::PlayerPrefsInt(NotificationPrefsKey(), 0).Value();
}

void PlayerChestSlot::SetNotificationId(int id) const {
    if (!CurrentChest) return;
    PlayerPrefsVars::PlayerPrefsInt(NotificationPrefsKey(), 0).SetValue(id);
}

float PlayerChestSlot::GetUnlockTime(const ChestData& chestData) {
    const ClashChestsRemoteConfig* remote = Remote();
    if (!remote) return chestData.fallbackUnlockTimeSeconds;
    int seconds = 0;
    switch (chestData.rarity) {
        case CardRarity::None: seconds = remote->NoneChestWaitTimeInSeconds; break;
        case CardRarity::Common: seconds = remote->CommonChestWaitTimeInSeconds; break;
        case CardRarity::Rare: seconds = remote->RareChestWaitTimeInSeconds; break;
        case CardRarity::Epic: seconds = remote->EpicChestWaitTimeInSeconds; break;
        default: return chestData.fallbackUnlockTimeSeconds;
    }
    // A configured wait of zero or less counts as not set, and the chest's own fallback time is
    // used.
    return seconds > 0 ? static_cast<float>(seconds) : chestData.fallbackUnlockTimeSeconds;
}

// Shared by both ways of filling a slot. The chest is dereferenced here, so callers must rule out
// null first.
void PlayerChestSlot::Occupy(std::shared_ptr<const ChestData> chestData, int slotIndex, int gamesWon) {
    CurrentChest = std::move(chestData);
    SlotIndex = slotIndex;
    State = ChestSlotState::Locked;
    RemainingUnlockTime = GetUnlockTime(*CurrentChest);
    GamesWonForPreUnlock = gamesWon;
    AdsWatchedCount = 0;
}

void PlayerChestSlot::AssignChest(std::shared_ptr<const ChestData> chestData, int slotIndex) {
    if (State != ChestSlotState::Empty || !chestData) return;
    Occupy(std::move(chestData), slotIndex, 0);
    engine::Log::Info(Format("Assigned {0} to slot. State: Locked. Unlock time: {1}s. Wins required for pre-unlock: {2}, Current wins: {3}",
                             CurrentChest->chestName, RemainingUnlockTime, CurrentChest->gamesToWinForChest,
                             GamesWonForPreUnlock));
}

void PlayerChestSlot::BecomeOccupiedWithReadyChest(std::shared_ptr<const ChestData> chestData, int newIndex) {
    if (State != ChestSlotState::Empty) {
        engine::Log::Error(Format("Attempted to call BecomeOccupiedWithReadyChest on a non-empty slot. Slot state: {0}",
                                  NameOf(State)));
        return;
    }
    if (!chestData) return;
    // Read before chestData is moved from. Storing the full requirement as the win count lets
    // StartUnlocking accept the chest in its new slot without further wins.
    const int wins = chestData->gamesToWinForChest;
    Occupy(std::move(chestData), newIndex, wins);
    UnlockStartTime = DateTime();
}

// Going from 2/3 to 3/3 sets both ProgressMade and NowReadyForTimer. A call at 3/3 counts nothing
// and sets only NowReadyForTimer, which lets the caller tell a new win from a requirement already
// met.
PreUnlockProgressResult PlayerChestSlot::RecordGameWinProgress() {
    PreUnlockProgressResult result;
    if (State != ChestSlotState::Locked || !CurrentChest) return result;
    if (GamesWonForPreUnlock < CurrentChest->gamesToWinForChest) {
        ++GamesWonForPreUnlock;
        result.ProgressMade = true;
        engine::Log::Info(Format("Recorded game win for {0} in slot. Progress: {1}/{2}", CurrentChest->chestName,
                                 GamesWonForPreUnlock, CurrentChest->gamesToWinForChest));
        if (GamesWonForPreUnlock >= CurrentChest->gamesToWinForChest) result.NowReadyForTimer = true;
        return result;
    }
    result.NowReadyForTimer = true;
    return result;
}

bool PlayerChestSlot::StartUnlocking() {
    if (State == ChestSlotState::Locked && CurrentChest) {
        if (GamesWonForPreUnlock >= CurrentChest->gamesToWinForChest) {
            // The stored start is what the timer is later computed from; RemainingUnlockTime still
            // holds the full wait from Occupy until the next UpdateTimer.
            UnlockStartTime = DeviceClock::UtcNow();
            State = ChestSlotState::Unlocking;
            engine::Log::Info(Format("Started unlocking {0}. Remaining time: {1}s.", CurrentChest->chestName,
                                     RemainingUnlockTime));
            return true;
        }
        engine::Log::Warning(Format("Cannot start unlocking {0}: Pre-unlock win condition not met. Progress: {1}/{2}",
                                    CurrentChest->chestName, GamesWonForPreUnlock, CurrentChest->gamesToWinForChest));
        return false;
    }
    engine::Log::Warning(Format("Failed to start unlocking: Slot state is {0} or no chest assigned. Current wins: {1}",
                                NameOf(State), GamesWonForPreUnlock));
    return false;
}

// Meaningful only once UnlockStartTime is set. A 3600 s chest started 600 s ago with two ads of
// 900 s each has 3600 - (600 + 1800) = 1200 s left. The wait and the ad reduction are read from
// the config on each call, so a changed config also changes running timers.
float PlayerChestSlot::CalculatedRemainingTime() const {
    if (!CurrentChest) return 0.0f;
    const ClashChestsRemoteConfig* remote = Remote();
    const double reduction = remote ? static_cast<double>(AdsWatchedCount) * remote->AdTimeReductionInSeconds : 0.0;
    const double elapsed = (DeviceClock::UtcNow() - UnlockStartTime).TotalSeconds();
    const double remaining = static_cast<double>(GetUnlockTime(*CurrentChest)) - (elapsed + reduction);
    return remaining <= 0.0 ? 0.0f : static_cast<float>(remaining);
}

// Callers must have checked CurrentChest, which is dereferenced here. The reason is appended
// directly to the name, so it starts with a space.
void PlayerChestSlot::BecomeReady(const char* reason) {
    State = ChestSlotState::ReadyToOpen;
    RemainingUnlockTime = 0.0f;
    engine::Log::Info(CurrentChest->chestName + reason);
}

void PlayerChestSlot::UpdateTimer() {
    if (State != ChestSlotState::Unlocking || !CurrentChest) return;
    // Recomputed from the clock rather than counted down, so irregular calls or pauses do not make
    // the timer drift.
    RemainingUnlockTime = CalculatedRemainingTime();
    if (RemainingUnlockTime <= 0.0f) BecomeReady(" is ready to open!");
}

void PlayerChestSlot::ReduceUnlockTime(float secondsToReduce) {
    if (State != ChestSlotState::Unlocking || !CurrentChest) {
        engine::Log::Warning(Format("Cannot reduce unlock time. Slot state: {0}, CurrentChest: {1}", NameOf(State),
                                    CurrentChest ? CurrentChest->chestName : std::string("null")));
        return;
    }
    if (secondsToReduce <= 0.0f) return;
    // The count is what makes the reduction last: UpdateTimer overwrites RemainingUnlockTime and
    // takes off the configured reduction once per ad. The subtraction below only holds until then,
    // so secondsToReduce should equal the configured value.
    ++AdsWatchedCount;
    RemainingUnlockTime -= secondsToReduce;
    engine::Log::Info(Format("Reduced unlock time for {0} by {1}s. New remaining time: {2}s.", CurrentChest->chestName,
                             secondsToReduce, RemainingUnlockTime));
    if (RemainingUnlockTime <= 0.0f) BecomeReady(" became ready to open after time reduction!");
}

// SlotIndex and PreviousState are kept: the emptied slot still leads to its widget, and the next
// UpdateUI can compare with the last state shown.
void PlayerChestSlot::ResetSlot() {
    CurrentChest.reset();
    AdsWatchedCount = 0;
    State = ChestSlotState::Empty;
    RemainingUnlockTime = 0.0f;
    UnlockStartTime = DateTime();
    GamesWonForPreUnlock = 0;
}

PlayerChestSlot::ChestSlotSaveData PlayerChestSlot::GetSaveData() const {
    ChestSlotSaveData data;
    // The chest is saved by name and the state by its number, so renaming a chest or renumbering
    // ChestSlotState changes how existing saves load.
    data.chestDataName = CurrentChest ? CurrentChest->chestName : std::string();
    data.state = static_cast<int>(State);
    data.remainingUnlockTime = RemainingUnlockTime;
    data.lastOnlineTimeTicks = DeviceClock::UtcNow().ToBinary();
    // A start that was not set is stored as plain 0 instead of a converted date.
    data.unlockStartTimeTicks = UnlockStartTime.Ticks() == 0 ? 0 : UnlockStartTime.ToBinary();
    data.gamesWonForPreUnlock = GamesWonForPreUnlock;
    data.slotIndex = SlotIndex;
    data.adsWatchedCount = AdsWatchedCount;
    return data;
}

void PlayerChestSlot::LoadSaveData(const ChestSlotSaveData* data, const ChestTable& allChestDatas) {
    if (!data || (data->chestDataName.empty() && data->state == static_cast<int>(ChestSlotState::Empty))) {
        ResetSlot();
        return;
    }
    // The name and the state are both checked before a field is written, so a rejected record
    // leaves an empty slot and not a half-loaded one.
    const auto found = allChestDatas.find(data->chestDataName);
    if (found == allChestDatas.end() || !found->second) {
        engine::Log::Error("Could not find ChestData with name: " + data->chestDataName + " during load. Resetting slot.");
        ResetSlot();
        return;
    }
    const auto state = static_cast<ChestSlotState>(data->state);
    if (!engine::system::Enum<ChestSlotState>::IsDefined(state)) {
        engine::Log::Error(Format("Chest slot state {0} of {1} is unknown. Resetting slot.", data->state, data->chestDataName));
        ResetSlot();
        return;
    }
    CurrentChest = found->second;
    State = state;
    RemainingUnlockTime = data->remainingUnlockTime;
    GamesWonForPreUnlock = data->gamesWonForPreUnlock;
    SlotIndex = data->slotIndex;
    AdsWatchedCount = data->adsWatchedCount;
    UnlockStartTime = DateTime();
    // The other states need no clock, so their saved remaining time stands as loaded.
    if (State != ChestSlotState::Unlocking) return;
    DateTime start;
    std::string error;
    if (!DateTime::TryFromBinary(data->unlockStartTimeTicks, start, &error)) {
        // An unreadable start would leave the timer undefined: the chest starts its timer afresh.
        engine::Log::Error(Format("Unlock start of {0} is unreadable: {1}. Its timer starts again.", CurrentChest->chestName, error));
        start = DeviceClock::UtcNow();
    }
    UnlockStartTime = start;
    // Needs the chest, the ad count and the start loaded above. A 3600 s chest started 5000 s ago
    // comes out at 0 and is ready to open at once.
    RemainingUnlockTime = CalculatedRemainingTime();
    if (RemainingUnlockTime <= 0.0f) {
        State = ChestSlotState::ReadyToOpen;
        RemainingUnlockTime = 0.0f;
    }
}

// Not a pure query: each call stores its result in PreviousState, which ChestSlotUI::UpdateUI
// reads to detect a change. For a Locked chest, 1/3 wins gives InProgress, 3/3 gives
// ReadyToUnlock, and 0/1 gives Empty, so a one-win chest stays hidden until its win.
ClashChestStateSwitcher::State PlayerChestSlot::GetUIState() {
    using UI = ClashChestStateSwitcher::State;
    UI ui = UI::Empty;
    if (State == ChestSlotState::Empty || !CurrentChest)
        ui = UI::Empty;
    else if (State == ChestSlotState::Unlocking)
        ui = UI::Unlocking;
    else if (State == ChestSlotState::ReadyToOpen)
        ui = UI::ReadyToOpen;
    else if (GamesWonForPreUnlock >= CurrentChest->gamesToWinForChest)
        ui = UI::ReadyToUnlock;
    else
        ui = CurrentChest->gamesToWinForChest >= 2 ? UI::InProgress : UI::Empty;
    PreviousState = ui;
    return ui;
}
