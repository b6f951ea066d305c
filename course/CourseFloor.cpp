/*
 * Recomputes the floor's height from the course and changes only the y of its position. While
 * enabled it listens for the level-generated event, and each event scans the colliders of the
 * level's pieces for their lowest point. KeepBelow takes a ready lowest point instead and skips
 * the scan. Both use HeightUnder, so they keep the same gap.
 */
#include "course/CourseFloor.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "core/EventBus.h"
#include "course/LevelManager.h"
#include "course/TubeSceneController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"

void CourseFloor::OnEnable() { _generated.value = EventBus::OnLevelGenerated->Subscribe([this] { PlaceUnderCourse(); }); }

void CourseFloor::OnDisable() { _generated.value.Reset(); }

void CourseFloor::PlaceUnderCourse() {
    const LevelManager* level = LevelManager::Instance();
    if (!level) return;
    // Everything the pieces carry that a racer meets, the finish pool's water among it.
    float lowest = std::numeric_limits<float>::infinity();
    std::vector<engine::physics::Collider*> colliders;
    for (const auto& tube : level->Tubes()) {
        TubeSceneController* piece = tube.get();
        if (!piece) continue;
        colliders.clear();
        piece->gameObject().GetComponentsInChildren<engine::physics::Collider>(colliders);
        for (const engine::physics::Collider* collider : colliders) {
            const engine::Bounds bounds = collider->bounds();
            // A collider outside the world has empty bounds and says nothing of where the piece lies.
            if (bounds.extents == engine::Vector3(0.0f)) continue;
            lowest = std::min(lowest, bounds.min().y);
        }
    }
    // Still infinite when there are no pieces or every collider was skipped; going on would give
    // the floor an infinite height.
    if (lowest == std::numeric_limits<float>::infinity()) return;
    engine::Vector3 position = transform().position();
    position.y = HeightUnder(lowest);
    transform().SetPosition(position);
}

void CourseFloor::KeepBelow(float lowestPoint) {
    engine::Vector3 position = transform().position();
    const float height = HeightUnder(lowestPoint);
    if (height >= position.y) return;
    position.y = height;
    transform().SetPosition(position);
}

// With the default depth of 50, a lowest point of -20 and a box 40 high, the result is -20 - 50 -
// 20 = -90. Without a box the half depth is 0.
float CourseFloor::HeightUnder(float lowestPoint) const {
    const auto* box = GetComponent<engine::physics::BoxCollider>();
    const float halfDepth = box ? box->size().y * 0.5f : 0.0f;
    return lowestPoint - depthBelowCourse - halfDepth;
}
