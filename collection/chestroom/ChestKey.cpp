/*
 * Leaves a copy of collectFX behind when set; IsActive stays unchanged.
 */
#include "collection/chestroom/ChestKey.h"

#include "platform/runtime/GameObject.h"
#include "powerups/PickupEffects.h"

void ChestKey::Collect() {
    if (collectFX) PickupEffects::LeaveCopyBehind(*collectFX);
}
