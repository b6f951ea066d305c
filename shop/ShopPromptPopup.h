#pragma once

#include "ui/views/UIPopup.h"

// The timed shop prompt. Its content comes with the shop prompt.
class ShopPromptPopup : public Trevant::UISystem::UIPopup {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<ShopPromptPopup>(); }
};
