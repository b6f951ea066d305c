#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/WorldLocal.h"

// The special offer's purchase notice, for whoever wants to hear of it.
class SpecialOfferEvents {
public:
    SpecialOfferEvents() = delete;

    static inline engine::WorldLocal<engine::Event<>> OnOfferPurchaseCompleted;
};
