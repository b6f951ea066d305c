#pragma once

#include "course/CollectableType.h"
#include "course/ICollectable.h"
#include "platform/runtime/Component.h"

// A collectable on the course, of one CollectableType. The collect behaviour and the
// repositioning come with the course pickups.
class CollectableController : public engine::Component, public ICollectable {
public:
    CollectableType type = CollectableType::None;

    // Percentage the collectable was placed at, and how often and how far it may move on.
    int levelPercentage = 0;
    int repositions = 0;
    int repositionPercentage = 0;

    void Setup(int percentage, int numRepositions, int numRepositionPercentage) {
        levelPercentage = percentage;
        repositions = numRepositions;
        repositionPercentage = numRepositionPercentage;
    }

    void Collect() override {}
};
