#pragma once

#include "core/SingletonMB.h"

// One-instance chest room.
class ChestRoomManager : public SingletonMB<ChestRoomManager> {
public:
    // Removes the chest-room key placed on the course; the keys come with the chest room.
    void DestroyCurrentKeyInTrack() {}
};
