#pragma once

#include <vector>

#include "core/SingletonMB.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"
#include "powerups/PowerUpsData.h"

class RaceGemController;
namespace engine {
class Transform;
}  // namespace engine

// One-instance keeper of the race gems of the run: the course generator (and endless mode) make
// them from its template after a random wait; they are cleared when the race ends.
class RaceGemManager : public SingletonMB<RaceGemManager> {
public:
    engine::Template raceGemPrefab;
    // Minimum and maximum seconds before the gem is made.
    engine::Vector2 spawnTimeMinMax{0.0f, 0.0f};
    std::vector<engine::Ref<RaceGemController>> CurrentGems;

    const engine::Template& RaceGemPrefab() const { return raceGemPrefab; }
    engine::Vector2 SpawnTimeMinMax() const { return spawnTimeMinMax; }

    void Apply(const PowerUpsData::RaceGems& data);

    // Destroys the listed gems, empties the list and lets the course generator spawn a gem again.
    void DestroyCurrentGems();
    // Makes a gem from the template at the origin under `parent`, lists it and starts it riding
    // ahead of the player; none, logged, when the template holds no gem.
    RaceGemController* SpawnGem(engine::Transform* parent);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::PerInstance<engine::Subscription> _gameCompleted;
};
