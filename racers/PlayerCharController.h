#pragma once

#include "racers/CharController.h"

namespace Controller {

// The player's racer.
class PlayerCharController : public CharController {
public:
    CharType charType() const override { return CharType::Player; }
    std::shared_ptr<PlayerProfile> GetProfile() const override;
    // The player steers from the moment it is placed.
    void InitCharacter() override;
    // After the finish order has the player, the player glue ends the race.
    void ReachedLastTube() override;
    // The first pool landing also raises OnEnterPool and completes the game.
    void PoolWaterEntered() override;
    // The race gem was touched: while alive, one gem is picked up.
    void GemTriggered(ICollectable* gem);
    // A chest-room key on the course was touched: while alive, the key is collected.
    void ChestKeyTrackTriggered(ICollectable* chestKeyTrack);
    // The player's reports, then the base reactions.
    void ObstacleTriggered(engine::GameObject* obstacle) override;
    void BoosterTriggered(engine::GameObject* boosterGO) override;
    // Counts even after a knock-out.
    void CoinTriggered(engine::GameObject* coinObj) override;
};

}  // namespace Controller
