#pragma once

#include <functional>

#include "platform/runtime/Ref.h"
#include "ui/views/UIPopup.h"

class ChestroomPanel;

// The chest-room popup: opens, then shows its nine-chest panel.
class ChestRoomPopup : public Trevant::UISystem::UIPopup {
public:
    engine::Ref<ChestroomPanel> chestRoomPanelHybrid;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<ChestRoomPopup>(); }
    ChestroomPanel* ChestRoomPanelHybrid() const { return chestRoomPanelHybrid.get(); }

    void Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;
    // The action run when the room has finished, instead of the usual way back to the menu.
    void OverrideCloseAfterRewardsAction(std::function<void()> onClose);
};
