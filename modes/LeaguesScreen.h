#pragma once

#include "ui/views/UIScreen.h"

namespace Trevant::Features::Leagues {

// The league ladder screen. Its content comes with the leagues.
class LeaguesScreen : public Trevant::UISystem::UIScreen {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<LeaguesScreen>(); }
};

}  // namespace Trevant::Features::Leagues
