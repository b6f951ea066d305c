#pragma once

#include <memory>

#include "debug/DebugConsoleOptions.h"
#include "platform/console/OptionsConsole.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/PerInstance.h"

// Puts the developer tools in place when the debug console is switched on: the "Cheats" and "UA
// Customization" pages in the kit's console and the options console over DebugConsoleOptions.
// With the console off it adds nothing.
class DebugConsoles : public engine::Component {
public:
    static DebugConsoles* Find();
    bool IsInstalled() const { return _installed; }
    engine::console::OptionsConsole* Options() { return _installed ? &_console.value->options : nullptr; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Consoles {
        DebugConsoleOptions object;
        engine::console::OptionsConsole options;
    };
    engine::PerInstance<std::shared_ptr<Consoles>> _console;
    bool _installed = false;
};
