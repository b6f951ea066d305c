#pragma once

#include <string>

#include "core/kit/CustomDebugger.h"

// The kit console's "UA Customization" page, for recording footage: interface groups, the bot
// count, the tube colour, the time scale and a restart.
class UACustomizationMenu : public CustomDebugger {
public:
    std::string GetTitle() const override { return "UA Customization"; }
    int GetOrderIndex() const override { return 1; }
    void SetupScreen(engine::console::Screen& screen) override { InitScreen(screen); }

    void InitScreen(engine::console::Screen& screen);
};
