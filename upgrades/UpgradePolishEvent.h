#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/WorldLocal.h"

// Raised by the coin shop's upgrade success: the bursts and animations of the main-menu character.
struct UpgradePolishEvent {
    static inline engine::WorldLocal<engine::Event<>> OnDamageUpgrade;
    static inline engine::WorldLocal<engine::Event<>> OnGlideUpgrade;
    static inline engine::WorldLocal<engine::Event<>> OnPassiveIncomeUpgrade;
};
