#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

class ChestKey;
class ChestKeyTrackController;
namespace Controller {
class CharController;
}  // namespace Controller

// One-instance chest room in the race: decides at each normal race's start whether a key appears
// and where (a static pick-up on the course, a moving pick-up ahead of the player, or carried by a
// bot to knock out), and collects it, once per race.
class ChestRoomManager : public SingletonMB<ChestRoomManager> {
public:
    // ---- designer ----
    // Template of the moving key (its ChestKeyTrackController).
    std::string movingKeyTemplate = "Chest key in track";

    engine::Ref<ChestKeyTrackController> currentKeyInTrackController;
    engine::Ref<ChestKey> currentKey;

    bool IsActive() const { return isActive; }
    bool KeySpawned = false;
    bool KeyCollected = false;
    // Keys set up and collected in this run (the executable's summary reads them).
    int spawnedKeys = 0;
    int collectedKeys = 0;

    // This race's key: a pick-up on the course, the power-up magnet, a knock-out of the bot carrying
    // it or the moving key.
    void CollectKey();
    void DestroyCurrentKeyInTrack();
    void OnReadyToRace();
    void OnRaceStart();
    void OnPositionChange(int oldPos, int newPos);
    void OnKill(int count, Controller::CharController* deadChar);
    void OnGameCompleted();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void DisableAllKeys();
    bool SetUpKey();
    void PlaceStaticKey();
    bool TrySpawnCharacterKey();
    bool GiveKeyTo(int index);
    engine::Routine SpawnKeyInTrack(float delay);
    static ChestKey* KeyOf(Controller::CharController* racer);

    bool isActive = false;
    std::array<engine::Subscription, 5> subscriptions;
};
