/*
 * Counts power-ups per type in a map whose keys are fixed at construction, so the total and the
 * text cover just the playable types.
 */
#include "powerups/PowerupTracker.h"

PowerupTracker::PowerupTracker() {
    for (PowerUpType type : PowerUpTypes::Playable) _powerups.emplace(type, 0);
}

void PowerupTracker::AddCount(PowerUpType type, int count) {
    // A type outside the playable list is ignored rather than added as a new key.
    auto it = _powerups.find(type);
    if (it != _powerups.end()) it->second += count;
}

int PowerupTracker::GetTotalCount() const {
    int total = 0;
    for (const auto& [type, count] : _powerups) total += count;
    return total;
}

int PowerupTracker::GetCount(PowerUpType type) const {
    auto it = _powerups.find(type);
    return it == _powerups.end() ? 0 : it->second;
}

// Lists bare counts in map order, such as "[2, 0, 1]".
std::string PowerupTracker::ToString() const {
    std::string text = "[";
    bool first = true;
    for (const auto& [type, count] : _powerups) {
        if (!first) text += ", ";
        text += std::to_string(count);
        first = false;
    }
    return text + "]";
}
