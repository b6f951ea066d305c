/*
 * Builds a debug page whose two switches each write to the page's member, the stored preference
 * and the running plug-in. The stored value is what the next launch applies during SDK
 * initialisation, so a choice made here outlives the session.
 */
#include "services/orvik/OrvikDebuggerScreen.h"

#include <memory>

#include "core/kit/KelmorTarvo.h"
#include "platform/console/Screen.h"
#include "platform/kit/KitExtensions.h"
#include "services/orvik/OrvikSdk.h"

namespace Kelmor::ORVIK {

void OrvikDebuggerScreen::SetupScreen(engine::console::Screen& screen) {
    screen.SectionLabel("Status");
    screen.Label("ORVIK Initialized", OrvikSdk::IsSdkInitialized() ? "Yes" : "No");
    screen.SectionLabel("Debug Settings");
    _isTestAdsEnabled = OrvikPreferences::IsTestAdsEnabled();
    screen.Toggle("Enable Test Ads", _isTestAdsEnabled, [this](bool value) {
        _isTestAdsEnabled = value;
        OrvikPreferences::SetIsTestAdsEnabled(value);
        OrvikSdk::SetTestAdsEnabled(value);
    });
    _isDebugModeEnabled = OrvikPreferences::IsDebugModeEnabled();
    screen.Toggle("Enable Debug Mode", _isDebugModeEnabled, [this](bool value) {
        _isDebugModeEnabled = value;
        OrvikPreferences::SetIsDebugModeEnabled(value);
        OrvikSdk::SetDebugModeEnabled(value);
    });
    screen.Button("Copy Debug Info", [] {
        // An empty optional leaves the clipboard as it was.
        if (auto text = OrvikSdk::LogSdkDebugInfo()) engine::kit::KitExtensions::CopyToClipboard(std::move(*text));
    });
}

void OrvikDebuggerScreen::Register() {
    // The callbacks built in SetupScreen capture the page by plain pointer, so they rely on the
    // shared ownership handed to the console here.
    KelmorTarvo::Kit().Console().AddPage(std::make_shared<OrvikDebuggerScreen>());
}

}  // namespace Kelmor::ORVIK
