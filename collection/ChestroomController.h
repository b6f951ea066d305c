#pragma once

#include "core/SingletonMB.h"

// One-instance chest-room keys of the race. The key rules (keys held, interval, unlimited keys)
// come with the chest room; until then no key spawns.
class ChestroomController : public SingletonMB<ChestroomController> {
public:
    bool CanSpawnKey() const { return false; }
};
