#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

class CollectToWinEventCollectibleController;
namespace Trevant::Features::CollectToWinEvent {
struct Collectible;
}

// Spawns the collect-to-win pick-ups of a normal race one after another on timed waits while the
// event is activated, and clears them at the race's end. It listens to the race bus from its start.
class CollectToWinEventCollectibleManager : public engine::Component {
public:
    static constexpr bool Duplicable = false;

    std::vector<engine::Ref<CollectToWinEventCollectibleController>> CurrentCollectibles;
    // Pick-ups spawned since the last reset.
    int spawned = 0;

    Trevant::Features::CollectToWinEvent::Collectible Collectible() const;
    engine::Vector2 SpawnTimeMinMax() const;
    int collectibleCountPerLevel() const;
    // The count is tested before each spawn, so a race offers the count plus one.
    bool CanSpawnCollectible() const;
    bool IsSpawning() const { return _spawning.value.IsRunning(); }

    void SpawnCollectToWinEventCollectible();
    void StopSpawningCollectToWinEventCollectible();
    void DestroyCurrentCollectibles();
    // Ignores a pick-up already collected; the last touch after the final spawn clears the rest.
    void PickupCollectible(CollectToWinEventCollectibleController& collectible);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Routine SpawnRoutine(engine::Ref<CollectToWinEventCollectibleManager> manager);
    void Spawn();

    engine::PerInstance<engine::RoutineHandle> _spawning;
    bool _listening = false;
};
