/*
 * Numbers the game moments that can vibrate and registers their names in an enum table. Since
 * stored data holds the numbers, existing values must keep their meaning.
 */
#pragma once

#include "platform/system/EnumTable.h"

namespace Haptic {

// Game moments that may vibrate; scene data refers to them by value.
enum class HapticEvent : int {
    PlayerImpact = 0,
    PlayerStartJump = 1,
    PlayerFinishJump = 2,
    PlayerLanded = 3,
    PlayerKilledSomeone = 4,
    GameOver = 5,
    ButtonUI = 6,
    BoosterPickUp = 7,
    SkinCollected = 8,
    CharacterAbilities = 9,
    MusicPlayer = 10,
    CardReveal = 11,
    CardPackSuspense = 12,
    Toaster1 = 13,
    Toaster2 = 14,
    Toaster3 = 15,
};
// Repeats every enumerator above, so a new one has to be added here too.
SD_ENUM(HapticEvent, PlayerImpact, PlayerStartJump, PlayerFinishJump, PlayerLanded, PlayerKilledSomeone, GameOver,
        ButtonUI, BoosterPickUp, SkinCollected, CharacterAbilities, MusicPlayer, CardReveal, CardPackSuspense, Toaster1,
        Toaster2, Toaster3)

}  // namespace Haptic
