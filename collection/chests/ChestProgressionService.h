#pragma once

#include <vector>

#include "collection/chests/PlayerChestSlot.h"

// Applies one counted win to the chest slots: the first chest still collecting wins gets it, and
// a one-win chest that completes moves down to the lowest empty slot before it.
class ChestProgressionService {
public:
    explicit ChestProgressionService(std::vector<PlayerChestSlot>& chestSlots) : slots(&chestSlots) {}

    PlayerChestSlot* GetActiveSlotForProgression();
    WinProcessingResult ProcessWinForActiveSlot();

private:
    int FindLowestEmptySlotIndexBefore(int position) const;
    void MoveOneWinChestIfApplicable(int position, WinProcessingResult& result);

    std::vector<PlayerChestSlot>* slots;
};
