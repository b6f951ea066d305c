#pragma once

#include "ui/views/UIScreen.h"

namespace Trevant::Features::EndlessMode {

// The endless-mode leaderboard. Its content comes with endless mode.
class EndlessLeaderboardScreen : public Trevant::UISystem::UIScreen {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<EndlessLeaderboardScreen>(); }
};

}  // namespace Trevant::Features::EndlessMode
