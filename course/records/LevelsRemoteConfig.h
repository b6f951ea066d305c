#pragma once

#include <vector>

#include "core/records/RemoteConfig.h"
#include "course/records/LevelParams.h"
#include "platform/json/Json.h"

// Prepared course presets: with IsEnabled, entry r of LevelParams is the course of race r.
struct LevelsRemoteConfig final : RemoteConfig {
    bool IsEnabled = false;
    std::vector<::LevelParams> LevelParams;

    SD_JSON_RECORD(LevelsRemoteConfig, JsonText, IsEnabled, LevelParams)
};
