/*
 * Moves a fin around a loop of points with one tween per leg, each completion picking the next
 * index and starting the next leg. Show places the fin and starts the chain, Update turns it
 * toward the current point, and Hide breaks the chain, sinks the fin and deactivates it. The
 * tweens and the turning share currentTargetIndex.
 */
#include "modes/SharkFinMovement.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

void SharkFinMovement::Show() {
    const int count = PointCount();
    if (count > 0) {
        // The remainder wraps the index: with 4 points, a startingPoint of 3 gives index 0.
        currentTargetIndex = (startingPoint + 1) % count;
        if (const engine::Transform* point = targetTransforms[static_cast<std::size_t>(currentTargetIndex)].get())
            transform().SetPosition(point->position());
    }
    MoveFin();
}

void SharkFinMovement::MoveFin() {
    const int count = PointCount();
    if (count == 0) {
        engine::Log::Error("No target transforms specified.");
        return;
    }
    gameObject().SetActive(true);
    currentTargetIndex %= count;
    const engine::Transform* point = targetTransforms[static_cast<std::size_t>(currentTargetIndex)].get();
    // A missing point leaves the fin in place for one leg, so the loop goes on.
    const engine::Vector3 target = point ? point->position() : transform().position();
    engine::tween::Move(transform(), target, moveDuration)
        .SetEase(engine::tween::Ease::Linear)
        .OnComplete([self = engine::Ref<SharkFinMovement>(this)] {
            SharkFinMovement* fin = self.get();
            // The fin may be gone by the time the tween ends.
            if (!fin) return;
            fin->currentTargetIndex = (fin->currentTargetIndex + 1) % fin->PointCount();
            fin->MoveFin();
        });
}

void SharkFinMovement::Update() {
    const int count = PointCount();
    if (count == 0) return;
    const engine::Transform* point = targetTransforms[static_cast<std::size_t>(currentTargetIndex % count)].get();
    if (!point) return;
    const engine::Vector3 toward = point->position() - transform().position();
    // Already on the point (the first leg waits there): keep the heading it has.
    if (engine::Vec::Dot(toward, toward) > 1e-6f) transform().LookAt(point->position());
}

void SharkFinMovement::Hide() {
    // Without this the leg would compete with the sinking, and its completion would start another.
    engine::tween::Kill(transform());
    engine::tween::MoveY(transform(), -HideDepth, HideDuration)
        .SetRelative(true)
        .OnComplete([self = engine::Ref<SharkFinMovement>(this)] {
            if (SharkFinMovement* fin = self.get()) fin->gameObject().SetActive(false);
        });
}
