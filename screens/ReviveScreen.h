#pragma once

#include "ui/views/UIScreen.h"

// The revive screen after the player's fall. Its offers come with the revive screen.
class ReviveScreen : public Trevant::UISystem::UIScreen {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<ReviveScreen>(); }

    // Shows the gem revive offer.
    void ShowGemRevive(bool show) { gemReviveShown = show; }
    bool gemReviveShown = false;
};
