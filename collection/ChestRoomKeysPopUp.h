#pragma once

#include "ui/views/UIView.h"

// The collected chest-room keys widget of the race HUD. Its key icons, side transition and key
// handler come with the chest room.
class ChestRoomKeysPopUp : public Trevant::UISystem::UIView {
public:
    void Show() { Open(false, nullptr); }
};
