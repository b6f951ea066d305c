#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collection/chests/ChestPersistenceService.h"
#include "collection/chests/ChestProgressionService.h"
#include "collection/chests/PlayerChestSlot.h"
#include "core/SingletonMB.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

class ChestUI;
struct ClashChestsRemoteConfig;
struct PlayerChestsState;
class CupData;

// The timed chest slots: built from the remote chest record, loaded from the save record, filled
// by won races and cups (first in the remote order, then by a weighted rarity roll), one timer
// running at a time, sped up by rewarded videos, and opened into a card pack.
class ChestManager : public SingletonMB<ChestManager> {
public:
    // ---- designer ----
    std::vector<std::shared_ptr<const ChestData>> _allChests;
    engine::Ref<ChestUI> _chestUI;

    std::vector<PlayerChestSlot> ChestSlots;

    engine::Event<> StartUnlockEvent;
    engine::Event<PlayerChestSlot&> ReduceTimeEvent;
    engine::Event<> FinishUnlockEvent;

    // The remote record; a default one while the feature configuration has none.
    const ClashChestsRemoteConfig& Config() const;
    int MaxSlots() const;
    int AdTimeReduction() const;
    PlayerChestsState& State() const;
    bool IsEnabled() const;
    bool AreFreeSlots() const;
    bool IsInitialized() const { return _isInitialized; }

    void StartUnlockingChest(PlayerChestSlot* slot);
    void RequestAdToReduceTime(int slotIndex);
    void OpenChest(PlayerChestSlot* slot);
    bool IsAnyOtherChestUnlocking(const PlayerChestSlot* currentSlot) const;

    void TrackChestOpened(const PlayerChestSlot& slot) const;
    void TrackChestPressed(const PlayerChestSlot& slot) const;
    void TrackChestAppear(const PlayerChestSlot& slot) const;

    // The rarity name the weighted roll picks ("None", "Common", "Rare", "Epic"); none when every
    // weight is 0.
    std::optional<std::string> RollChest() const;
    std::shared_ptr<const ChestData> GetNextChest() const;
    // Places the player's first chest once; true when one was placed.
    bool AssignFirstChestIfNeeded();

    void OnRaceQualified();
    void OnCupUnlocked(CupData& cup);
    void OnStateLoaded();
    void OnNotificationsScheduled();
    void OnRVWatched(bool success);

    void ScheduleNotification(PlayerChestSlot& slot);
    void CancelNotification(PlayerChestSlot& slot);
    void SaveChestsState();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void OnWin(ChestData::WinType type);
    void HandleGameWinOutcome(WinProcessingResult result);
    // Places the next chest in the first empty slot, refreshed and counted in the initial order;
    // its slot, or -1 when no slot or no chest was there.
    int AddFollowUpChest();
    void RefreshSlot(int position);
    void RefreshAll();
    void TrackChestStarted(const PlayerChestSlot& slot) const;
    void Unsubscribe();
    engine::Routine AfterLoad();

    PlayerChestSlot::ChestTable _allChestsMap;
    int _slotIndexForAdReward = -1;
    bool _isInitialized = false;
    std::unique_ptr<ChestProgressionService> _chestProgressionService;
    ChestPersistenceService _chestPersistenceService;
    engine::Subscription _stateLoaded;
    engine::Subscription _qualified;
    engine::Subscription _cupUnlocked;
    engine::Subscription _notifications;
};
