/*
 * Turns a card's base stats into those for a level: the constructor takes over the base numbers
 * and Upgrade scales them.
 */
#include "cards/CardStats.h"

#include "platform/system/Mathf.h"

namespace Trevant::Features::Cards {

namespace {

int Scaled(float multiplier, int base) {
    const float product = multiplier * static_cast<float>(base);
    return engine::system::Mathf::RoundToInt(product);
}

}  // namespace

CardStats::CardStats(const CardStats& baseStats, int level)
    : _hasBase(true),
      _baseSpeed(baseStats._speed),
      _baseStrength(baseStats._strength),
      _baseAirtime(baseStats._airtime) {
    Upgrade(level);
}

void CardStats::Upgrade(int level) {
    if (!_hasBase) return;
    // Level 3 gives a multiplier of 1.2, so a base of 20 becomes 24; scaling the base, not the
    // current stats, keeps repeated calls from compounding.
    const float step = 0.1f * static_cast<float>(level - 1);
    const float multiplier = 1.0f + step;
    _speed = Scaled(multiplier, _baseSpeed);
    _strength = Scaled(multiplier, _baseStrength);
    _airtime = Scaled(multiplier, _baseAirtime);
}

}  // namespace Trevant::Features::Cards
