#pragma once

#include "ui/views/UIScreen.h"

// The cup screen. Its cup views come with the cups.
class CupScreen : public Trevant::UISystem::UIScreen {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<CupScreen>(); }
};
