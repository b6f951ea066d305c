#pragma once

#include "ui/views/UIPopup.h"

// The special-offer prompt. Its content comes with the special offer.
class SpecialOfferPromptPopup : public Trevant::UISystem::UIPopup {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<SpecialOfferPromptPopup>(); }
};
