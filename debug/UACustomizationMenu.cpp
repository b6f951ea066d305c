/*
 * Builds the console page by binding each control to a callback that looks its manager up when
 * used, not when the page is built. Manager actions pass through WithManager and time-scale
 * changes through SetTimeScale, which both test the debug console setting first. Typed text is
 * parsed by CheatInput, and text that does not parse ends in Refused with a warning instead of an
 * action.
 */
#include "debug/UACustomizationMenu.h"

#include "debug/CheatInput.h"
#include "debug/CheatsManager.h"
#include "debug/DebugConsoleSettings.h"
#include "debug/UACustomizationManager.h"
#include "platform/console/Screen.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/system/Format.h"

namespace {

// The setting is read on each use, so a page built earlier follows a later change of it. A missing
// manager drops the action silently.
template <class Fn>
void WithManager(Fn&& fn) {
    if (!DebugConsoleSettings::Enabled()) return;
    if (UACustomizationManager* manager = UACustomizationManager::Instance()) fn(*manager);
}

// The text 'abc' typed for the bots gives: Set Bots Count: 'abc' is not a whole number; nothing
// changed.
void Refused(const char* control, const std::string& text, const char* expected) {
    engine::Log::Warning(engine::system::Format("{0}: '{1}' is not {2}; nothing changed.", control, text, expected));
}

void SetTimeScale(float scale) {
    if (DebugConsoleSettings::Enabled()) engine::Time::SetTimeScale(scale);
}

}  // namespace

void UACustomizationMenu::InitScreen(engine::console::Screen& screen) {
    if (const UACustomizationManager* manager = UACustomizationManager::Instance()) SetIcon(manager->MenuIcon);

    screen.OpenFoldout("UI");
    screen.CreateRadioGroup();
    const std::pair<const char*, UIVisibility> visibilities[] = {{"All Visible", UIVisibility::Visible},
                                                                 {"All Hidden", UIVisibility::Hidden},
                                                                 {"HUD and Footer", UIVisibility::HUDAndFooter},
                                                                 {"Footer Only", UIVisibility::FooterOnly}};
    // The visibility is captured by value because the callback is used after the loop and its
    // local array are gone.
    for (const auto& [label, visibility] : visibilities) {
        screen.RadioButton(label, [visibility](bool selected) {
            // The callback also receives false, which must be ignored: a button being switched off
            // would otherwise apply its own group over the newly chosen one.
            if (selected) WithManager([&](UACustomizationManager& m) { m.ApplyUIVisibility(visibility); });
        });
    }
    screen.CloseRadioGroup();

    screen.OpenFoldout("Levels");
    screen.ButtonWithInput("Set Bots Count", "32", [](const std::string& text) {
        // Empty text is a request to reset, so it has to be caught before parsing, where it would
        // be handled as a number.
        if (text.empty()) return WithManager([](UACustomizationManager& m) { m.ResetBotsCount(); });
        const std::optional<int> count = CheatInput::Integer(text);
        // This tests for a missing value and not for zero, so a typed 0 is passed on to the
        // manager.
        if (!count) return Refused("Set Bots Count", text, "a whole number");
        WithManager([&](UACustomizationManager& m) { m.OverrideBotsCount(*count); });
    });
    screen.Button("Reset Bots Count", [] { WithManager([](UACustomizationManager& m) { m.ResetBotsCount(); }); });
    // The label takes a function instead of a fixed string, so its text can be worked out again
    // after the colour changes. Until the cheats manager is initialized it shows a placeholder and
    // leaves the colour unread.
    screen.Label(std::function<std::string()>([] {
        if (!*CheatsManager::IsInitialized) return std::string("Loading...");
        return "Tube Color Override: " + UACustomizationManager::TubeColorOverrideName();
    }));
    screen.Button("Next Tube Color", [] { WithManager([](UACustomizationManager& m) { m.SetNextTubeColor(); }); });
    screen.Button("Previous Tube Color", [] { WithManager([](UACustomizationManager& m) { m.SetPreviousTubeColor(); }); });
    screen.Button("Reset Tube Color", [] { WithManager([](UACustomizationManager& m) { m.ResetTubeColor(); }); });

    screen.OpenFoldout("Timescale");
    screen.ButtonWithInput("Set Timescale", "1", [](const std::string& text) {
        // Empty text stands for 1, the normal speed, and skips the parser; other text must parse
        // as a decimal.
        const std::optional<float> scale = text.empty() ? std::optional<float>(1.0f) : CheatInput::Decimal(text);
        if (!scale) return Refused("Set Timescale", text, "a number");
        SetTimeScale(*scale);
    });
    screen.Button("Reset", [] { SetTimeScale(1.0f); });
    screen.Button("Restart", [] {
        if (CheatsManager* cheats = CheatsManager::Instance()) cheats->RestartCurrentLevel();
    });
    screen.CloseFoldout();
}
