#pragma once

#include "ui/views/UIScreen.h"

// The skin shop screen. Started for the start-up loader, which warms it; the skin shop builds the
// rest.
class SkinShopScreen : public Trevant::UISystem::UIScreen {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<SkinShopScreen>(); }
};
