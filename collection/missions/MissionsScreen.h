#pragma once

#include "ui/views/UIScreen.h"

namespace Trevant::Features::Missions {

// The missions tab. Its mission cards come with the missions.
class MissionsScreen : public Trevant::UISystem::UIScreen {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<MissionsScreen>(); }
};

}  // namespace Trevant::Features::Missions
