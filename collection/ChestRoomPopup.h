#pragma once

#include "ui/views/UIPopup.h"

// The chest-room popup. Its panel comes with the chest room.
class ChestRoomPopup : public Trevant::UISystem::UIPopup {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<ChestRoomPopup>(); }
};
