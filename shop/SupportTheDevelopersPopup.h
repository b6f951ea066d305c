#pragma once

#include "shop/PromptPopup.h"

// A few store items, each granting goods and switching the kit's ads off.
class SupportTheDevelopersPopup : public PromptPopup {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<SupportTheDevelopersPopup>(); }
};
