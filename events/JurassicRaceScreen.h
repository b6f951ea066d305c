#pragma once

#include "ui/views/UIScreen.h"

namespace Trevant::Features::JurassicRace {

// The jurassic race event screen. Its content comes with the event.
class JurassicRaceScreen : public Trevant::UISystem::UIScreen {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<JurassicRaceScreen>(); }
};

}  // namespace Trevant::Features::JurassicRace
