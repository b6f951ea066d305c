#pragma once

#include <string_view>

#include "core/SingletonMB.h"
#include "modes/CupManager.h"
#include "platform/json/Json.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/WorldLocal.h"

namespace Trevant::Features::CupRoulette {

// The roulette's timing and look, read from data/modes/CupRoulette.json: the strip's speed falls
// linearly from the start speed to the end speed over the duration, then the landing tile stops.
struct CupRouletteSettings {
    static constexpr std::string_view DataFile = "modes/CupRoulette.json";

    float rouletteDurationInSeconds = 1.5f;
    // UI units per second.
    float rouletteStartSpeed = 10000.0f;
    float rouletteEndSpeed = 2000.0f;
    // Real seconds from the landing to the cup HUD's punch, and to the race's preparation.
    float hudDelayInSeconds = 0.5f;
    float delayBeforePreRunInSeconds = 1.0f;
    float widgetScaleUpValue = 1.3f;
    float widgetScaleUpAndDownDuration = 0.25f;
    float widgetScaleUpFinalSelectionValue = 1.8f;
    float marginBetweenWidgets = 100.0f;
    // The cup HUD's punch once the roulette has landed.
    float hudPunchStrength = 1.05f;
    float hudPunchDuration = 0.25f;

    // A missing or broken file is logged and gives these defaults.
    static CupRouletteSettings Load();

    SD_JSON_RECORD(CupRouletteSettings, rouletteDurationInSeconds, rouletteStartSpeed, rouletteEndSpeed,
                   hudDelayInSeconds, delayBeforePreRunInSeconds, widgetScaleUpValue, widgetScaleUpAndDownDuration,
                   widgetScaleUpFinalSelectionValue, marginBetweenWidgets, hudPunchStrength, hudPunchDuration)
};

// One-instance state of the world roulette: whether it is due, its strip's speed, and which world
// the race flow loads behind it.
class CupRouletteManager : public SingletonMB<CupRouletteManager> {
public:
    // The cup index whose world was loaded last (a raw stored int, no default); the career's hard
    // reset forgets it too.
    static constexpr const char* DiscoveredIndexKey = CupManager::RouletteDiscoveredIndexKey;

    // The neutral presentation's continuation; StartRoulette replaces whatever was there.
    static inline engine::WorldLocal<engine::Event<>> OnRouletteComplete;

    CupRouletteSettings settings;
    // Current speed of the strip, UI units per second.
    float rouletteSpeed = 0.0f;
    // The roulette has stopped and the race must now be prepared in the new world.
    bool mustInitRaceForCupRouletteNonNeutral = false;
    // The current cup's world has been shown already (the cup was failed or left, or its world
    // loaded behind a landed roulette), so no roulette is due for it; cleared when a cup's last
    // round is passed.
    bool wasCurrentCupFailedOrLeft = false;

    float RouletteSpeed() const { return rouletteSpeed; }
    void SetRouletteSpeed(float speed) { rouletteSpeed = speed; }
    bool MustInitRaceForCupRouletteNonNeutral() const { return mustInitRaceForCupRouletteNonNeutral; }
    bool WasCurrentCupFailedOrLeft() const { return wasCurrentCupFailedOrLeft; }

    // The manager's settings, the defaults without a manager.
    static const CupRouletteSettings& CurrentSettings();
    // The strip's speed `seconds` into a spin.
    float SpeedAt(float seconds) const;

    void OnEnvironmentLoaded();
    // The roulette has landed: the current cup's world is loaded and the race prepared behind it.
    void InitRaceForCupRouletteNonNeutral();
    // Forgets the cup whose world was shown last (the career wipe).
    static void ResetRouletteCup();

protected:
    void Start() override;

private:
    engine::PerInstance<engine::Subscription> _environmentLoaded;
};

}  // namespace Trevant::Features::CupRoulette
