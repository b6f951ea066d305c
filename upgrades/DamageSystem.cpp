/*
 * Turns a damage progress into a value on a straight line; with the defaults, progress 3 gives 14.
 */
#include "upgrades/DamageSystem.h"

#include "core/utils/DataFile.h"

float DamageSystem::GetPercentageByProgress(int i) const {
    if (i <= 0) return 0.0f;
    return startingDamage + increaseAmount * static_cast<float>(i - 1);
}

DamageSystem DamageSystem::Load() { return Trevant::Common::Utils::LoadDataFile<DamageSystem>("DamageSystem", DataFile); }
