#pragma once

#include "ui/views/UIScreen.h"

// The main menu. Its content comes with the main menu.
class MainMenuScreen : public Trevant::UISystem::UIScreen {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<MainMenuScreen>(); }
};
