#pragma once

#include "core/SingletonMB.h"
#include "platform/runtime/Event.h"

// One-instance glue of the player. Only what the racer component calls is here yet.
class PlayerController : public SingletonMB<PlayerController> {
public:
    engine::Event<> Boosted;
    // Racers knocked off while in shark mode.
    int killsWhileShark = 0;

    // The player's racer started a boost.
    void Boost() { Boosted.Raise(); }
};
