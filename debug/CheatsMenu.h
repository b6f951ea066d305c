#pragma once

#include "platform/console/OptionsConsole.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/WorldLocal.h"

// The race's debug switches, shown in the options console: the water shader, runtime batching, the
// bot count and the tube colour. Nothing changes until a switch is set.
class CheatsMenu : public engine::Component {
public:
    // Water surfaces wear the self-animating water material while it is on.
    static inline engine::WorldLocal<bool> IWaterShaderEnabled{false};

    // Registers the switches with the type registry (once).
    static void RegisterOptions();

    engine::console::OptionsConsole& Options() { return options; }

    bool WaterShaderEnabled() const { return *IWaterShaderEnabled; }
    // Every water surface, inactive ones included, takes its material again.
    void SetWaterShaderEnabled(bool isEnabled);
    bool RuntimeBatchingEnabled() const;
    void SetRuntimeBatchingEnabled(bool isEnabled);
    int BotsCount() const;
    void SetBotsCount(int count);
    void ResetBotsCount();
    void SetNextTubeColor();
    void SetPreviousTubeColor();
    void ResetTubeColor();

protected:
    void Awake() override;

private:
    engine::console::OptionsConsole options;
};
