#pragma once

#include "ui/views/UIPopup.h"

// The settings popup of the main menu. Its toggles come with the main menu.
class SettingsPopup : public Trevant::UISystem::UIPopup {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<SettingsPopup>(); }
};
