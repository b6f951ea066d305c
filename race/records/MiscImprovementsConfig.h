/*
 * Holds a handful of independent switches and values as a plain JSON record, without a common
 * enable switch.
 */
#pragma once

#include <string>

#include "platform/json/Json.h"

// Small tuning improvements, read once at start-up.
struct MiscImprovementsConfig {
    bool ActivateBigNotifications = false;
    float RVCoinsMultiplier = 2.0f;
    float ActivateNoRVCoinsRewardButtonDelay = 0.0f;
    bool ActivateAlternateFlight = false;
    float AlternateFlightGasTime = 2.0f;
    bool AlternateFlightRotation = false;
    // Kept as text, unlike the other values, so a reader that needs a number has to convert it.
    std::string NbRevives = "1";

    SD_JSON_RECORD(
        MiscImprovementsConfig, ActivateBigNotifications, RVCoinsMultiplier,
        ActivateNoRVCoinsRewardButtonDelay, ActivateAlternateFlight, AlternateFlightGasTime,
        AlternateFlightRotation, NbRevives)
};
