#pragma once

#include "course/ICollectable.h"
#include "platform/runtime/Component.h"

// A speed booster spawned during the race. Moving ahead of the player in Init and the boost on
// collect come with the course pickups.
class BoosterController : public engine::Component, public ICollectable {
public:
    bool initialized = false;

    void Init() { initialized = true; }
    void Collect() override {}
};
