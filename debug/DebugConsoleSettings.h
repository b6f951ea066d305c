#pragma once

#include "platform/runtime/WorldLocal.h"

// Whether the developer and tester tools exist in this run: the two debug consoles, their pages and
// every cheat behind them. Off by default, so a player's game never carries them; the executable's
// --debug-console switches it on before the scenes are built.
class DebugConsoleSettings {
public:
    DebugConsoleSettings() = delete;

    static inline engine::WorldLocal<bool> IsEnabled{false};
    static bool Enabled() { return *IsEnabled; }
    static void SetEnabled(bool enabled) { *IsEnabled = enabled; }
};
