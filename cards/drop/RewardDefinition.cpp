/*
 * Settles a reward's kind once per call and stores it, so later reads agree.
 */
#include "cards/drop/RewardDefinition.h"

#include "cards/RandomPick.h"

namespace Trevant::Features::Cards::CardDrop {

void RewardDefinition::RollType() {
    _rolledType = randomInRarity && !availableTypes.empty() ? PickRandom(availableTypes) : cardType;
}

}  // namespace Trevant::Features::Cards::CardDrop
