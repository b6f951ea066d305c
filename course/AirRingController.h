#pragma once

#include "platform/runtime/Component.h"

// An air ring; its boost is added to the ring's forward y to form the push direction.
class AirRingController : public engine::Component {
public:
    float boostAmount = 0.0f;

    float BoostAmount() const { return boostAmount; }
};
