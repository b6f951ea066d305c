#pragma once

namespace Trevant::Features::Cards {

// A card's three display stats. A definition authors them as they are at level 1; a card's stats
// are worked out from those base numbers for its level.
class CardStats {
public:
    CardStats() = default;
    // Authored numbers, with no base.
    CardStats(int speed, int strength, int airtime) : _speed(speed), _strength(strength), _airtime(airtime) {}
    // The stats of `baseStats` at `level`.
    CardStats(const CardStats& baseStats, int level);

    int Speed() const { return _speed; }
    int Strength() const { return _strength; }
    int Airtime() const { return _airtime; }
    bool HasBase() const { return _hasBase; }

    // Recomputes the stats from the base for `level`: each base number times 1 + 0.1 per level
    // above the first, in single precision, rounded half to even. Stats without a base stay.
    void Upgrade(int level);

private:
    bool _hasBase = false;
    int _baseSpeed = 0;
    int _baseStrength = 0;
    int _baseAirtime = 0;
    int _speed = 0;
    int _strength = 0;
    int _airtime = 0;
};

}  // namespace Trevant::Features::Cards
