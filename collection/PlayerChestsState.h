#pragma once

#include <string>
#include <vector>

#include "core/data/IPlayerData.h"
#include "platform/json/Json.h"

// Save record of the chest slots, stored by the saved-data manager under "Brimtoll_" + its name.
struct PlayerChestsState : Data::IPlayerData {
    int CurrentChestIndex = 0;
    std::vector<std::string> ChestsJsonData;
    bool HasReceivedInitialChest = false;

    SD_JSON_RECORD(PlayerChestsState, CurrentChestIndex, ChestsJsonData,
                                                HasReceivedInitialChest)
};
