/*
 * Adds the two pages and builds the options console on waking, provided the debug switch is
 * already on by then.
 */
#include "debug/DebugConsoles.h"

#include "core/kit/KelmorTarvo.h"
#include "debug/CheatsMenu.h"
#include "debug/DebugConsoleSettings.h"
#include "debug/UACustomizationMenu.h"
#include "platform/runtime/Object.h"

DebugConsoles* DebugConsoles::Find() { return engine::Object::FindObjectOfType<DebugConsoles>(true); }

void DebugConsoles::Awake() {
    if (!DebugConsoleSettings::Enabled()) return;
    auto& pages = KelmorTarvo::Kit().Console();
    pages.AddPage(std::make_shared<CheatsMenu>());
    pages.AddPage(std::make_shared<UACustomizationMenu>());
    DebugConsoleOptions::RegisterOptions();
    // The options are bound to the object stored beside them, so both share one lifetime.
    _console.value = std::make_shared<Consoles>();
    _console.value->options.SetOptions(_console.value->object, DebugConsoleOptions::Entries());
    _installed = true;
}

// Nothing was built if the switch was off, hence the check.
void DebugConsoles::OnDestroy() {
    if (_console.value) _console.value->options.Clear();
}
