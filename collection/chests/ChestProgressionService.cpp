/*
 * Credits a counted win to a slot and reports the effects in a WinProcessingResult, without
 * touching a widget itself. The slots are edited in place through a pointer to the caller's
 * vector, so that vector must outlive the service. A win flows from slot selection through the
 * slot's own counter and, once the requirement is met, to a possible move to a lower position.
 */
#include "collection/chests/ChestProgressionService.h"

#include <algorithm>

#include "platform/runtime/Log.h"
#include "platform/system/Format.h"

using engine::system::Format;

namespace {

void AddOnce(std::vector<int>& list, int position) {
    if (std::find(list.begin(), list.end(), position) == list.end()) list.push_back(position);
}

}  // namespace

PlayerChestSlot* ChestProgressionService::GetActiveSlotForProgression() {
    // The scan follows vector order: with 1/3 wins in slot 0 and 0/2 in slot 1, slot 0 takes the
    // wins until it stands at 3/3.
    for (PlayerChestSlot& slot : *slots)
        if (slot.State == ChestSlotState::Locked && slot.CurrentChest &&
            slot.GamesWonForPreUnlock < slot.CurrentChest->gamesToWinForChest)
            return &slot;
    return nullptr;
}

WinProcessingResult ChestProgressionService::ProcessWinForActiveSlot() {
    WinProcessingResult result;
    PlayerChestSlot* active = GetActiveSlotForProgression();
    if (!active) {
        engine::Log::Info("ChestProgressionService: No active chest found requiring win progression.");
        return result;
    }
    const int position = static_cast<int>(active - slots->data());
    result.SlotsToUpdateUI.push_back(position);
    const PreUnlockProgressResult progress = active->RecordGameWinProgress();
    if (!progress.ProgressMade) return result;
    result.WinWasProcessed = true;
    result.StateChanged = true;
    if (progress.NowReadyForTimer) {
        // Logged before the move, which can empty this slot and leave active->CurrentChest null.
        engine::Log::Info(Format("ChestProgressionService: Chest '{0}' in slot {1} has met win requirements.",
                                 active->CurrentChest->chestName, position));
        MoveOneWinChestIfApplicable(position, result);
        result.FollowUpChestAttemptRequired = true;
        engine::Log::Info("ChestProgressionService: Chest that met win requirements is ready for manual unlock.");
    }
    return result;
}

int ChestProgressionService::FindLowestEmptySlotIndexBefore(int position) const {
    for (int i = 0; i < position; ++i)
        if ((*slots)[static_cast<std::size_t>(i)].State == ChestSlotState::Empty) return i;
    return -1;
}

void ChestProgressionService::MoveOneWinChestIfApplicable(int position, WinProcessingResult& result) {
    PlayerChestSlot& slot = (*slots)[static_cast<std::size_t>(position)];
    if (!slot.CurrentChest || slot.CurrentChest->gamesToWinForChest != 1) return;
    const int lower = FindLowestEmptySlotIndexBefore(position);
    if (lower < 0) {
        engine::Log::Info(Format("ChestProgressionService: 1-win chest '{0}' completed but no lower empty slot. Stays in slot {1}.",
                                 slot.CurrentChest->chestName, position));
        return;
    }
    // This reference keeps the chest available after ResetSlot drops the slot's own. A finished
    // one-win chest in slot 2 with slot 1 as the lowest empty one lands in slot 1, and both 2 and
    // 1 are listed for redraw.
    auto chest = slot.CurrentChest;
    slot.ResetSlot();
    (*slots)[static_cast<std::size_t>(lower)].BecomeOccupiedWithReadyChest(std::move(chest), lower);
    AddOnce(result.SlotsToUpdateUI, position);
    AddOnce(result.SlotsToUpdateUI, lower);
}
