#pragma once

#include <string>

#include "platform/console/DebugPage.h"

namespace Kelmor::ORVIK {

// The kit console's page of the ad-network bridge: its status, the stored test-ads and debug-mode
// switches (applied to the plug-in when changed) and a copy of the plug-in's debug text. Rebuilt
// at every showing, so it always shows the stored switches.
class OrvikDebuggerScreen final : public engine::console::DebugPage {
public:
    bool ReSetupScreenOnShown() const override { return true; }
    std::string GetTitle() const override { return "ORVIK Debugger"; }
    int GetOrderIndex() const override { return 0; }
    void SetupScreen(engine::console::Screen& screen) override;

    // Adds this page to the kit's console of the current world.
    static void Register();

private:
    bool _isTestAdsEnabled = false;
    bool _isDebugModeEnabled = false;
};

}  // namespace Kelmor::ORVIK
