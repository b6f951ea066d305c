#pragma once

#include "ui/views/UIScreen.h"

// The power-up tab of the second power-up system. Its content comes with the power-up screens.
class PowerUpsUIV2Screen : public Trevant::UISystem::UIScreen {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<PowerUpsUIV2Screen>(); }
};
