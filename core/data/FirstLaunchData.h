#pragma once

#include "core/data/IPlayerData.h"
#include "platform/json/Json.h"

namespace Trevant::Features::FirstLaunch {

// Save record of the first launch: true until the first-launch race has been started.
struct FirstLaunchData : Data::IPlayerData {
    bool IsFirstLaunch = true;

    SD_JSON_RECORD(FirstLaunchData, IsFirstLaunch)
};

}  // namespace Trevant::Features::FirstLaunch
