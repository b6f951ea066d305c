#pragma once

#include "core/SingletonMB.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"

namespace Trevant::Features::CoinsInEliminationRace {

// One-instance extra coin groups along the course of every normal race, laid when the race starts
// while its feature is on.
class CoinsInEliminationRaceManager : public SingletonMB<CoinsInEliminationRaceManager> {
public:
    // Course distance between two coins of a group.
    static constexpr float DistanceBetweenCoins = 10.0f;

    void SpawnCoinsInEliminationRace();
    // Sum of the lengths of the course's tube pieces.
    static float GetTotalTubesLength();

protected:
    // With the feature off at start nothing is laid until the game is started again.
    void Start() override;

private:
    engine::PerInstance<engine::Subscription> _raceStart;
};

}  // namespace Trevant::Features::CoinsInEliminationRace
