#pragma once

#include <string>

#include "collection/missions/MissionsEnums.h"

class EventKDSettings;

namespace Trevant::Features {

// One reward line of a timed event; its amount comes from the event's remote settings.
struct RewardSettings {
    Missions::MissionsRewardType RewardType = Missions::MissionsRewardType::Coins;
    std::string RewardSprite;
    std::string RewardText;

    // Coins, gems or the pack's cards of the event's settings; 0 for any other type.
    int GetAmount(const EventKDSettings& eventSettings) const;
};

}  // namespace Trevant::Features
