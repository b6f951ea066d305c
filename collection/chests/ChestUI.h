#pragma once

#include "platform/runtime/Component.h"

class PlayerChestSlot;

// The main menu's strip of chest slot widgets. The widgets themselves (icons, colours, win marks,
// timer text, the chest popup) are not built yet: the strip counts the refreshes the chest manager
// asks for, so the manager's calls are in place when the widgets come.
class ChestUI : public engine::Component {
public:
    void Init(int maxSlots) { slotCount = maxSlots; }
    void RefreshAllChestSlots() { ++refreshes; }
    void UpdateChestSlotUI(const PlayerChestSlot&) { ++refreshes; }
    void UpdateTimer(const PlayerChestSlot&) {}
    void TriggerTimerAnimation(const PlayerChestSlot&) {}

    int SlotCount() const { return slotCount; }
    int Refreshes() const { return refreshes; }

private:
    int slotCount = 0;
    int refreshes = 0;
};
