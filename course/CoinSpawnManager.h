#pragma once

#include "core/SingletonMB.h"
#include "course/CoinController.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Template.h"

namespace Marquel {

// Lays plain coins along the course.
class CoinSpawnManager : public SingletonMB<CoinSpawnManager> {
public:
    engine::Template coinPrefab;

    // `count` coins from the course distance on, `distanceBetweenCoins` apart, all at one random
    // sideways offset; coins beyond the course are left out.
    void SpawnCoins(float offset, int count, float distanceBetweenCoins);
    CoinController* SpawnCoin(float offset, float randomOffset);
    CoinController* SpawnCoin(const engine::Vector3& position, const engine::Quaternion& rotation,
                              engine::Transform* parent);

protected:
    void Awake() override;
};

}  // namespace Marquel
