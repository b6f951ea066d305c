/*
 * Places the object between two transforms by the vertical gap between camera and pool water,
 * using the move step of MoveWithCameraDistance.
 */
#include "racers/camera/utils/MoveWithCameraHeight.h"

#include <cmath>

#include "course/PoolController.h"
#include "platform/runtime/GameObject.h"
#include "race/GameManager.h"
#include "racers/DistanceUtils.h"
#include "racers/camera/utils/MoveWithCameraDistance.h"

namespace Utils {

// Looks the water up once; if any link is missing, _ground is null and Apply leaves the object in
// place.
void MoveWithCameraHeight::Start() {
    const GameManager* game = GameManager::Instance();
    const PoolController* pool = game ? game->poolController.get() : nullptr;
    engine::GameObject* water = pool ? pool->PoolWater.get() : nullptr;
    _ground = water ? &water->transform() : nullptr;
}

void MoveWithCameraHeight::Apply(engine::render::Camera& camera, float) {
    const engine::Transform* ground = _ground.get();
    if (!ground) return;
    // The gap has no sign: with water at 2, cameras at 52 and -48 both give 50.
    const float h = std::fabs(ground->position().y - camera.transform().position().y);
    MoveWithCameraDistance::MoveBetween(transform(), _startTransform.get(), _endTransform.get(),
                                        DistanceUtils::GetMappedValue(h, _heightRange, _moveLerpRange));
}

}  // namespace Utils
