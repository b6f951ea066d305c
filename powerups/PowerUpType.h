#pragma once

#include "platform/system/EnumTable.h"

// The kinds of power-up. Stored by name in the level keys and sent by name to analytics; every
// loop over the kinds skips None and LockedPlaceholder.
enum class PowerUpType : int {
    None = 0,
    Freeze = 1,
    RubberDuck = 2,
    Shock = 3,
    Giant = 4,
    Ghost = 5,
    Magnet = 6,
    Wave = 7,
    Shark = 8,
    // A slot the screens show; never drawn, never levelled.
    LockedPlaceholder = 9,
};
SD_ENUM(PowerUpType, None, Freeze, RubberDuck, Shock, Giant, Ghost, Magnet, Wave, Shark, LockedPlaceholder)

namespace PowerUpTypes {

// The eight kinds that have an effect, in value order.
inline constexpr PowerUpType Playable[] = {PowerUpType::Freeze, PowerUpType::RubberDuck, PowerUpType::Shock,
                                           PowerUpType::Giant,  PowerUpType::Ghost,      PowerUpType::Magnet,
                                           PowerUpType::Wave,   PowerUpType::Shark};

inline bool IsPlayable(PowerUpType type) { return type >= PowerUpType::Freeze && type <= PowerUpType::Shark; }

}  // namespace PowerUpTypes
