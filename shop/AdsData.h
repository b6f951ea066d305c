#pragma once

#include "core/data/IPlayerData.h"
#include "platform/json/Json.h"

// Save record of the ad gate, stored by the saved-data manager under "Brimtoll_" + its name.
struct AdsData : Data::IPlayerData {
    bool IsInterGradePeriodOver = false;
    bool FirstOpenCheck = false;
    float TimeWithoutInters = 0.0f;

    SD_JSON_RECORD(AdsData, IsInterGradePeriodOver, FirstOpenCheck, TimeWithoutInters)
};
