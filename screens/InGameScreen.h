#pragma once

#include "ui/views/UIScreen.h"

// The race HUD. Its widgets come with the race HUD.
class InGameScreen : public Trevant::UISystem::UIScreen {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<InGameScreen>(); }

    // Hides the HUD's back button at the end of a jurassic race.
    void HideButton() { buttonHidden = true; }
    bool buttonHidden = false;
};
