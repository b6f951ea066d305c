#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "collection/chests/ChestData.h"
#include "platform/json/Json.h"
#include "platform/system/DateTime.h"

struct ClashChestsRemoteConfig;

// One chest slot at run time: the chest it holds, the wins counted towards it and its unlock
// timer. The timer runs on the device's UTC clock, so it goes on while the game is closed.
class PlayerChestSlot {
public:
    // The saved form of one slot, one JSON object per slot inside the chests' save record.
    struct ChestSlotSaveData {
        std::string chestDataName;
        int state = 0;
        float remainingUnlockTime = 0.0f;
        std::int64_t lastOnlineTimeTicks = 0;  // written, never read
        std::int64_t unlockStartTimeTicks = 0;
        int gamesWonForPreUnlock = 0;
        int slotIndex = 0;
        int adsWatchedCount = 0;

        SD_JSON_RECORD(ChestSlotSaveData, chestDataName, state, remainingUnlockTime, lastOnlineTimeTicks,
                       unlockStartTimeTicks, gamesWonForPreUnlock, slotIndex, adsWatchedCount)
    };

    using ChestTable = std::map<std::string, std::shared_ptr<const ChestData>>;

    std::shared_ptr<const ChestData> CurrentChest;
    ChestSlotState State = ChestSlotState::Empty;
    float RemainingUnlockTime = 0.0f;
    engine::system::DateTime UnlockStartTime;
    int GamesWonForPreUnlock = 0;
    int SlotIndex = 0;
    int AdsWatchedCount = 0;
    ClashChestStateSwitcher::State PreviousState = ClashChestStateSwitcher::State::None;

    // "ChestManager_NotificationId_{chestName}_{SlotIndex}"; needs a chest.
    std::string NotificationPrefsKey() const;
    int NotificationId() const;
    void SetNotificationId(int id) const;

    // The full unlock time of a kind: the remote wait time of its rarity when above 0, else its own.
    static float GetUnlockTime(const ChestData& chestData);
    // The remote chest record in force, or null.
    static const ClashChestsRemoteConfig* Remote();

    void AssignChest(std::shared_ptr<const ChestData> chestData, int slotIndex);
    void BecomeOccupiedWithReadyChest(std::shared_ptr<const ChestData> chestData, int newIndex);
    PreUnlockProgressResult RecordGameWinProgress();
    bool StartUnlocking();
    void UpdateTimer();
    float CalculatedRemainingTime() const;
    void ReduceUnlockTime(float secondsToReduce);
    void ResetSlot();

    ChestSlotSaveData GetSaveData() const;
    void LoadSaveData(const ChestSlotSaveData* data, const ChestTable& allChestDatas);

    ClashChestStateSwitcher::State GetUIState();

private:
    // Holds a locked chest with `gamesWon` wins counted and its full unlock time.
    void Occupy(std::shared_ptr<const ChestData> chestData, int slotIndex, int gamesWon);
    void BecomeReady(const char* reason);
};
