#pragma once

#include <memory>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "race/PlayerProfile.h"

namespace Controller {
class BotCharController;
}  // namespace Controller

// The driver of one bot through its racer: its identity, start slot, control and race position.
// The smart-bot variant overrides the virtual operations.
class BotController : public engine::Component {
public:
    // The bot's racer (set on the template).
    engine::Ref<Controller::BotCharController> characterController;
    // Index of the bot in the race roster, set by InitBot.
    int BotIndex = 0;
    // 0-based race position last handed in.
    int RacePosition = 0;
    std::shared_ptr<PlayerProfile> Profile;
    bool ControlEnabled = false;
    // Start course distance and rotation around the tube (degrees).
    float SpawnOffset = 0.0f;
    float SpawnRotation = 0.0f;
    bool FinishedRace = false;
    bool TriggeredGameOver = false;

    // Start slot: identity of the slot, racer reset and placed at `offset`.
    virtual void InitBot(int index, float offset, float rotation);
    virtual void DisableControl() { ControlEnabled = false; }
    virtual void EnableControl() { ControlEnabled = true; }
    // Starts the bot's decisions; nothing in the base driver.
    virtual void ActivateBotBehavior() {}
    // Puts the racer at its start slot and starts it.
    virtual void StartBot();
    virtual void CharacterGorImpact() {}
    virtual void ReviveCharacter(float distance);
    // Stores a changed position and tells the racer.
    virtual void SetRacePosition(int newPos);
    virtual void UpdatePassedDistance(float dist) { (void)dist; }
    virtual void SetDifficultySpeed(float s);
    virtual void SetRaceSpeed(float s);

    void SetProfile(std::shared_ptr<PlayerProfile> profile) { Profile = std::move(profile); }
    // The racer reached the end of the last tube.
    void ReachedLastTubeEnd() { FinishedRace = true; }
};
