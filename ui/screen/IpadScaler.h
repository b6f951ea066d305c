#pragma once

#include "platform/runtime/Component.h"

// Holds the tablet screen factor that touch steering divides its screen factors by.
class IpadScaler : public engine::Component {
public:
    static inline float IpadScreenK = 1.0f;
};
