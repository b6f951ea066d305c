#pragma once

#include "core/SingletonMB.h"
#include "course/PoolController.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/WorldLocal.h"
#include "race/GameEndReason.h"

// One-instance conductor of the race flow.
class GameManager : public SingletonMB<GameManager> {
public:
    // From the countdown's "GO!" until the race stops (fall, finish or abort). Racer physics,
    // input and ranking run only while it is set.
    static inline engine::WorldLocal<bool> GameStarted{false};

    // Touch input is read only while it is set.
    bool GameInitialized = false;
    // The end reason of the last race.
    ::GameEndReason GameEndReason = ::GameEndReason::None;
    // The finish pool of the current course; it registers itself here.
    engine::Ref<PoolController> poolController;
};
