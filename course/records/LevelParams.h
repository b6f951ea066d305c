#pragma once

#include <vector>

#include "platform/json/Json.h"

// A prepared course: tube-piece indices into the generator's piece templates.
struct LevelParams {
    std::vector<int> levelPresetsIDs;

    SD_JSON_RECORD(LevelParams, levelPresetsIDs)
};
