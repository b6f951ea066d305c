/*
 * Picks the amount of a reward line from the event's settings by reward type, so the line itself
 * stores no number.
 */
#include "core/events/RewardSettings.h"

#include "events/EventKDSettings.h"

namespace Trevant::Features {

int RewardSettings::GetAmount(const EventKDSettings& eventSettings) const {
    switch (RewardType) {
        case Missions::MissionsRewardType::Coins: return eventSettings.GetCoinsRewardAmount();
        case Missions::MissionsRewardType::Gems: return eventSettings.GetGemsRewardAmount();
        case Missions::MissionsRewardType::CardPack: return eventSettings.GetCardpackAmount();
    }
    return 0;
}

}  // namespace Trevant::Features
