#pragma once

#include "ui/views/UIScreen.h"

namespace Trevant::Features::Cards {

// The card-pack opening screen. Its reveal comes with the card packs.
class CardPackScreen : public Trevant::UISystem::UIScreen {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<CardPackScreen>(); }
};

}  // namespace Trevant::Features::Cards
