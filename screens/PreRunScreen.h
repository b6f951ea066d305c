#pragma once

#include "ui/views/UIScreen.h"

// The pre-run roster and countdown; at "GO!" its countdown starts the race. The roster and the
// countdown come with the pre-run screen.
class PreRunScreen : public Trevant::UISystem::UIScreen {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<PreRunScreen>(); }
};
