#pragma once

#include "collection/chestroom/ChestroomConfig.h"
#include "core/SingletonMB.h"
#include "platform/runtime/Event.h"

// One-instance keeper of the chest-room keys: the stored count (at most three) and the race of the
// last key found on the course, the rule for whether a key may appear in a race, and the room's
// prize list.
class ChestroomController : public SingletonMB<ChestroomController> {
public:
    static constexpr const char* KeysKey = "Kelmor.Optimisation.Chestroom.chestroomKeysKey";
    static constexpr const char* LastCollectedKey = "Kelmor.Optimisation.Chestroom.lastcollected";
    static constexpr int MaxKeys = 3;

    // ---- designer ----
    ChestroomConfig Config;
    ChestRoomChestsConfig chestRoomChestsConfig;

    engine::Event<int> OnKeyCollected;

    static int KeysCount();
    static void KeysCount(int value);
    static int LastCollectedLevel();
    static void LastCollectedLevel(int value);

    // Fewer than three keys held, and (unless keys are unlimited per race) the interval since the
    // race of the last key found has passed.
    bool CanSpawnKey() const;
    // Adds `qty` keys unless that would pass three (then nothing at all).
    void CollectKey(bool showSideUI, int qty);
    void ConsumeKey();
    // The card count of the first card-pack prize; 0 without one.
    int GetChestroomChestCardPackCardQuantity() const;

protected:
    void Awake() override;
    // Developer aid: the keyboard's X adds a key as if found in a race.
    void Update() override;
};
