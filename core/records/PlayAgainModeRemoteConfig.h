#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// What follows a card pack after a race. Registered by type at start-up so the A/B selectors find
// it.
struct PlayAgainModeRemoteConfig final : Trevant::Features::FeatureConfig {
    enum class Mode : int { None = 0, Forced = 1, Optional = 2 };

    bool IsEnabled = false;
    int FirstTimeAppearance = 0;
    bool ShowLeagues = false;
    Mode PlayAgainMode = Mode::None;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    bool IsForced() const { return PlayAgainMode == Mode::Forced; }
    bool ShouldShowLeagues() const { return PlayAgainMode == Mode::Optional && ShowLeagues; }

    SD_JSON_RECORD(
        PlayAgainModeRemoteConfig, IsEnabled, FirstTimeAppearance, ShowLeagues, PlayAgainMode)
};
