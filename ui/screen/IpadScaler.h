#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/WorldLocal.h"

// Holds the tablet screen factor that touch steering divides its screen factors by.
class IpadScaler : public engine::Component {
public:
    static inline engine::WorldLocal<float> IpadScreenK{1.0f};
};
