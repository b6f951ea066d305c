#pragma once

#include "course/ICollectable.h"
#include "platform/runtime/Component.h"

// A plain coin on the course. Its collect behaviour comes with the course pickups.
class CoinController : public engine::Component, public ICollectable {
public:
    void Collect() override {}
};
