#pragma once

#include "ui/views/UIScreen.h"

namespace Trevant::Features::JurassicRace {

// The jurassic race reward screen. Its content comes with the event.
class JurassicRaceRewardScreen : public Trevant::UISystem::UIScreen {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<JurassicRaceRewardScreen>(); }
};

}  // namespace Trevant::Features::JurassicRace
