#pragma once

#include <functional>
#include <stdexcept>

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"
#include "platform/runtime/WorldLocal.h"

// Fourth smart-bot variant. It opens only in career races 5, 8 and from 10 on (1-based over all
// cups).
struct SmartBotsV4RemoteConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 0;
    float BotsRepositionInterval = 2.0f;
    float BotsAmountPercentageToReposition = 0.16f;
    float BotsReviveDuration = 0.0f;
    float RaceSpeedUpdateInterval = 0.5f;
    float RaceSpeedUpdateIntervalHard = 1.0f;
    bool IsHardVersion = false;

    bool GetIsEnabledValue() const override { return IsEnabled && IsV4Race(CurrentRaceNumber()); }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    // The 1-based career race number, installed by the cup career. It should look the career up at
    // every call rather than hold on to it. Without it the record cannot answer.
    static inline engine::WorldLocal<std::function<int()>> CareerRaceNumber;

    static bool IsV4Race(int raceNumber) { return raceNumber == 5 || raceNumber == 8 || raceNumber >= 10; }

private:
    static int CurrentRaceNumber() {
        if (!*CareerRaceNumber) throw std::runtime_error("SmartBotsV4RemoteConfig: no career race number source");
        return (*CareerRaceNumber)();
    }

public:

    SD_JSON_RECORD(
        SmartBotsV4RemoteConfig, IsEnabled, FirstTimeAppearance, BotsRepositionInterval,
        BotsAmountPercentageToReposition, BotsReviveDuration, RaceSpeedUpdateInterval,
        RaceSpeedUpdateIntervalHard, IsHardVersion)
};
