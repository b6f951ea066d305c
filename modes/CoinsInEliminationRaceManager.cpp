/*
 * Subscribes to the race start if the feature is on, then at each start spreads coin groups along
 * the course in proportion to its length.
 */
#include "modes/CoinsInEliminationRaceManager.h"

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "course/CoinSpawnManager.h"
#include "course/LevelManager.h"

namespace Trevant::Features::CoinsInEliminationRace {

void CoinsInEliminationRaceManager::Start() {
    if (!FeatureManager::Configuration().CoinsInEliminationRace) return;
    _raceStart.value = EventBus::OnRaceStart->Subscribe([this] { SpawnCoinsInEliminationRace(); });
}

float CoinsInEliminationRaceManager::GetTotalTubesLength() {
    const LevelManager* level = LevelManager::Instance();
    return level ? level->GetTotalTubesLength() : 0.0f;
}

void CoinsInEliminationRaceManager::SpawnCoinsInEliminationRace() {
    // Tested in the handler because the subscription outlives a single race and the mode can
    // differ at the next one.
    if (LevelManager::CurrentMode() != LevelMode::Normal) return;
    Marquel::CoinSpawnManager* spawner = Marquel::CoinSpawnManager::Instance();
    if (!spawner) return;
    const auto& record = FeatureManager::Configuration().CoinsInEliminationRace.Config();
    const int groups = record.NumberOfGroup;
    const float length = GetTotalTubesLength();
    // The first group lies at length / (groups + 1) and the rest follow at steps of length /
    // groups: 1200 with 3 groups gives 300, 700 and 1100. Zero groups skips the loop, and with it
    // the division by zero.
    for (int i = 0; i < groups; ++i)
        spawner->SpawnCoins(length / static_cast<float>(groups + 1) + length / static_cast<float>(groups) * static_cast<float>(i),
                            record.NumberOfCoinsPerGroup, DistanceBetweenCoins);
}

}  // namespace Trevant::Features::CoinsInEliminationRace
