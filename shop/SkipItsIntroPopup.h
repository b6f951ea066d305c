#pragma once

#include "ui/views/UIPopup.h"

// The popup that introduces skip-its. Its content comes with the skip-its.
class SkipItsIntroPopup : public Trevant::UISystem::UIPopup {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<SkipItsIntroPopup>(); }
};
