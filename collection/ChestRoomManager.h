#pragma once

#include "core/SingletonMB.h"

// One-instance chest room.
class ChestRoomManager : public SingletonMB<ChestRoomManager> {
public:
    // Removes the chest-room key placed on the course; the keys come with the chest room.
    void DestroyCurrentKeyInTrack() {}
    // Collects this race's key (a pick-up on the course or the power-up magnet); the keys and
    // their rules come with the chest room, so far it counts.
    void CollectKey() { ++collectedKeys; }
    int collectedKeys = 0;
    // Whether this race placed its key and whether the player took it; set by the keys of the
    // race when they come.
    bool KeySpawned = false;
    bool KeyCollected = false;
};
