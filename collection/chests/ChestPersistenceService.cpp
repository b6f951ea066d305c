/*
 * Keeps every chest slot as its own JSON text in the player's saved state, matched to the slots by
 * index. Saving overwrites or appends one text per slot and then stores the state once. Loading
 * first sizes the slot list, then fills each slot from the text at its index, or resets it when
 * that text is absent or unusable, so one bad entry doesn't affect the others.
 */
#include "collection/chests/ChestPersistenceService.h"

#include <string>

#include "collection/PlayerChestsState.h"
#include "core/data/PlayerDataManager.h"
#include "platform/json/Json.h"
#include "platform/runtime/Log.h"
#include "platform/system/Format.h"

using engine::system::Format;

PlayerChestsState& ChestPersistenceService::State() { return Data::PlayerDataManager::Instance()->Get<PlayerChestsState>(); }

void ChestPersistenceService::SaveAllSlotsState(const std::vector<PlayerChestSlot>* slots) {
    if (!slots) {
        engine::Log::Error("SaveAllSlotsState: slots list is null.");
        return;
    }
    // A reference, so the texts change inside the cached state that the Save below stores. Texts
    // past the last slot are left as they are.
    std::vector<std::string>& texts = State().ChestsJsonData;
    for (std::size_t i = 0; i < slots->size(); ++i) {
        std::string text = engine::json::Json::ToJson((*slots)[i].GetSaveData());
        if (i < texts.size())
            texts[i] = std::move(text);
        else
            texts.push_back(std::move(text));
    }
    Data::PlayerDataManager::Instance()->Save<PlayerChestsState>();
}

void ChestPersistenceService::LoadAllSlotsState(std::vector<PlayerChestSlot>* slotsToPopulate,
                                                const PlayerChestSlot::ChestTable& allChestDatas, int maxSlots) {
    if (!slotsToPopulate) {
        engine::Log::Error("LoadAllSlotsState: slotsToPopulate list is null.");
        return;
    }
    // A zero or negative limit gives an empty list; casting -1 directly would ask resize for a
    // huge count.
    const std::size_t count = maxSlots > 0 ? static_cast<std::size_t>(maxSlots) : 0;
    slotsToPopulate->resize(count);
    // Without chest definitions the slots are emptied in memory only; the stored texts stay
    // untouched until the next save.
    if (allChestDatas.empty()) {
        engine::Log::Warning("LoadAllSlotsState: No ChestData assets provided. Chests may not load correctly. Resetting all slots.");
        for (PlayerChestSlot& slot : *slotsToPopulate) slot.ResetSlot();
        return;
    }
    for (std::size_t i = 0; i < count; ++i) LoadSingleChestSlotState((*slotsToPopulate)[i], static_cast<int>(i), allChestDatas);
}

void ChestPersistenceService::LoadSingleChestSlotState(PlayerChestSlot& slot, int slotIndex,
                                                       const PlayerChestSlot::ChestTable& allChestDatas) {
    const std::vector<std::string>& texts = State().ChestsJsonData;
    // With two stored texts, index 1 passes (2 < 2 is false) and index 2 resets the slot (2 < 3).
    if (slotIndex < 0 || texts.size() < static_cast<std::size_t>(slotIndex) + 1) {
        slot.ResetSlot();
        return;
    }
    PlayerChestSlot::ChestSlotSaveData record;
    const engine::json::ReadResult result = engine::json::Json::FromJson(texts[static_cast<std::size_t>(slotIndex)], record);
    if (result.IsError()) {
        engine::Log::Error(Format("Error loading chest slot {0}: {1}. Corrupted data? Resetting slot.", slotIndex, result.message));
        slot.ResetSlot();
        return;
    }
    if (result.IsNoRecord()) {
        engine::Log::Error(Format("Failed to parse JSON for chest slot {0}, or JSON was null. Resetting slot.", slotIndex));
        slot.ResetSlot();
        return;
    }
    slot.LoadSaveData(&record, allChestDatas);
}

// Stored at once, unlike OnChestAdded, which only changes the cached state.
void ChestPersistenceService::SaveNewPlayerFlag(bool hasReceived) {
    State().HasReceivedInitialChest = hasReceived;
    Data::PlayerDataManager::Instance()->Save<PlayerChestsState>();
}

bool ChestPersistenceService::HasReceivedInitialChest() const { return State().HasReceivedInitialChest; }

void ChestPersistenceService::OnChestAdded() { ++State().CurrentChestIndex; }
