#pragma once

#include <vector>

#include "platform/json/Json.h"

// The stored race record (JSON under "RaceSettings"). RaceNum is the game's career race counter
// (0-based); the feature level is RaceNum + 1.
struct RaceSettings {
    int RaceNum = 0;
    int LastGeneratedRaceNum = -1;
    int LastSavedColor = -1;
    // Tube-piece indices of the last course built.
    std::vector<int> lastSavedScene;

    SD_JSON_RECORD(RaceSettings, RaceNum, LastGeneratedRaceNum, LastSavedColor, lastSavedScene)
};
