/*
 * Passes the popup's opening and its closing action on to the chest panel, and skips the panel
 * when none is linked.
 */
#include "collection/ChestRoomPopup.h"

#include "collection/chestroom/ChestroomPanel.h"

void ChestRoomPopup::Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIPopup::Open(useTransition, transitionParams);
    // Shown only after the base class has begun opening the popup.
    if (ChestroomPanel* panel = chestRoomPanelHybrid.get()) panel->Show();
}

void ChestRoomPopup::OverrideCloseAfterRewardsAction(std::function<void()> onClose) {
    if (ChestroomPanel* panel = chestRoomPanelHybrid.get()) panel->OverrideCloseAfterRewardsAction(std::move(onClose));
}
