#pragma once

#include "ui/views/UIScreen.h"

// The first power-up tab. Its widgets come with the power-up screens.
class PowerUpsScreen : public Trevant::UISystem::UIScreen {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<PowerUpsScreen>(); }
};
