#pragma once

#include <vector>

#include "collection/chests/PlayerChestSlot.h"

struct PlayerChestsState;

// Writes the slots into the chests' save record (one JSON text per slot) and reads them back.
// Stateless: the record is the saved-data manager's cached one, changed in place.
class ChestPersistenceService {
public:
    static PlayerChestsState& State();

    void SaveAllSlotsState(const std::vector<PlayerChestSlot>* slots);
    void LoadAllSlotsState(std::vector<PlayerChestSlot>* slotsToPopulate, const PlayerChestSlot::ChestTable& allChestDatas,
                           int maxSlots);
    void LoadSingleChestSlotState(PlayerChestSlot& slot, int slotIndex, const PlayerChestSlot::ChestTable& allChestDatas);
    void SaveNewPlayerFlag(bool hasReceived);
    bool HasReceivedInitialChest() const;
    // The next position in the remote initial order; written with the record's next save.
    void OnChestAdded();
};
