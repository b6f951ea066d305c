#pragma once

#include "core/records/RemoteConfig.h"
#include "platform/json/Json.h"

namespace Game {

// Sampling precision of the tube splines.
struct GameCoreRemoteConfig final : RemoteConfig {
    bool SplineTubePrecisionEnabled = false;
    float SplineTubePrecision = 0.0f;

    SD_JSON_RECORD(GameCoreRemoteConfig, JsonText, SplineTubePrecisionEnabled, SplineTubePrecision)
};

}  // namespace Game
