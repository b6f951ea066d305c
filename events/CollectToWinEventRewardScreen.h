#pragma once

#include "ui/views/UIScreen.h"

namespace Trevant::Features::CollectToWinEvent {

// The collect-to-win reward screen. Its content comes with the event.
class CollectToWinEventRewardScreen : public Trevant::UISystem::UIScreen {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<CollectToWinEventRewardScreen>(); }
};

}  // namespace Trevant::Features::CollectToWinEvent
