#pragma once

#include "ui/views/UIScreen.h"

// The weekend event screen. Its content comes with the weekly event.
class WeeklyEventScreenController : public Trevant::UISystem::UIScreen {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<WeeklyEventScreenController>(); }
};
