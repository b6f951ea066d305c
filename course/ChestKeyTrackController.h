#pragma once

#include "course/BoosterController.h"
#include "platform/runtime/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

// The chest-room key that rides the course ahead of the player as a booster does, a little slower
// than the player so he catches it; taking it collects the race's key.
class ChestKeyTrackController : public BoosterController {
public:
    engine::Ref<engine::GameObject> collectFX;
    // How far beyond the farthest power-up box it starts when boxes already lie ahead of the player.
    float SpawnDistanceFromEachother = 0.0f;

    // Starts riding ahead of the player, past the power-up boxes ahead so it never sits on one.
    void Init();
    void Collect() override;
    void DestroyVisual();

private:
    bool _collected = false;
};
