#pragma once

#include <string>

#include "core/kit/CustomDebugger.h"
#include "platform/runtime/WorldLocal.h"

namespace engine::console {
class Screen;
}

// The kit console's "Cheats" page: races and cups, currencies, cards, the chest room, power-ups,
// missions, the weekly event's clock, flight presets, language, frame rate, quality and the
// performance switches. Built once; its text labels are re-read at every refresh.
class CheatsMenu : public CustomDebugger {
public:
    // Water surfaces wear the self-animating water material while it is on.
    static inline engine::WorldLocal<bool> IWaterShaderEnabled{false};

    std::string GetTitle() const override { return "Cheats"; }
    int GetOrderIndex() const override { return 0; }
    void SetupScreen(engine::console::Screen& screen) override { InitScreen(screen); }

    void InitScreen(engine::console::Screen& screen);

    // Every water surface, inactive ones included, takes its material again; their own scroll
    // pauses while the switch is on (they read it).
    static void SetWaterShaderEnabled(bool isEnabled);
    // The "Preset {0}: ..." label of a flight preset's button.
    static std::string PresetLabel(int index, float glideSpeed, float glideGravity, float diveSpeed, float diveGravity);
};
