#pragma once

#include "ui/views/UIScreen.h"

namespace Trevant::Features::Cards {

// The card collection screen. Started for the start-up loader, which warms it; the card
// collection builds the rest.
class CardScreen : public Trevant::UISystem::UIScreen {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<CardScreen>(); }
};

}  // namespace Trevant::Features::Cards
