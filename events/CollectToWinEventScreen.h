#pragma once

#include "ui/views/UIScreen.h"

namespace Trevant::Features::CollectToWinEvent {

// The collect-to-win event screen. Its content comes with the event.
class CollectToWinEventScreen : public Trevant::UISystem::UIScreen {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<CollectToWinEventScreen>(); }
};

}  // namespace Trevant::Features::CollectToWinEvent
