/*
 * Sorts the pieces of a generated course into a water group and a slides group each time the
 * level-generated event fires. Awake sees that both groups exist before it subscribes, and
 * OnDestroy ends the subscription.
 */
#include "course/SlidesBatchingParent.h"

#include <vector>

#include "core/EventBus.h"
#include "course/BatchingParent.h"
#include "course/WaterAnimation.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/spline/TubeGenerator.h"

void SlidesBatchingParent::Awake() {
    // Groups not wired by the scene are rooted at this object, so the course's meshes combine
    // under the generator they were built under.
    if (!WaterBatch) {
        WaterBatch = &gameObject().AddComponent<BatchingParent>();
        WaterBatch->_parent = &gameObject();
    }
    if (!SlidesBatch) {
        SlidesBatch = &gameObject().AddComponent<BatchingParent>();
        SlidesBatch->_parent = &gameObject();
    }
    EventBus::OnLevelGenerated->Add(this, &SlidesBatchingParent::CollectGroups);
    subscribed = true;
}

void SlidesBatchingParent::OnDestroy() {
    // The flag keeps an object whose Awake never ran from removing a handler it did not add.
    if (subscribed) EventBus::OnLevelGenerated->Remove(this, &SlidesBatchingParent::CollectGroups);
    subscribed = false;
}

void SlidesBatchingParent::CollectGroups() {
    std::vector<engine::Ref<engine::GameObject>> water;
    std::vector<engine::Ref<engine::GameObject>> slides;
    for (engine::Transform* piece : transform().children()) {
        // Each piece gives at most one water surface and one tube, and a piece lacking either is
        // simply left out of that group.
        if (auto* surface = piece->gameObject().GetComponentInChildren<WaterAnimation>(true))
            water.emplace_back(&surface->gameObject());
        if (auto* tube = piece->gameObject().GetComponentInChildren<engine::spline::TubeGenerator>(true))
            slides.emplace_back(&tube->gameObject());
    }
    if (WaterBatch) WaterBatch->AddObjects(std::move(water));
    if (SlidesBatch) SlidesBatch->AddObjects(std::move(slides));
}
