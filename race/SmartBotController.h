#pragma once

#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "race/BotController.h"

class BotAIController;
class SmartBotSensors;

// A bot that decides by itself: its AI controller runs its decision tree, which reads the sensors
// and steers through the operations here.
class SmartBotController : public BotController {
public:
    engine::RoutineHandle _activationSequence;
    BehaviorProfilePtr originalProfile;
    engine::Ref<BotAIController> _defaultAIController;
    engine::Ref<BotAIController> _simpleAIController;
    engine::Ref<SmartBotSensors> _sensors;
    // Degrees of tube rotation per second.
    float Speed = 0.0f;
    // An accurate bot stops steering once it is at the side it steers to.
    bool IsAccurate = false;
    float TimeInAir = 0.0f;

    SmartBotSensors* Sensors() const { return _sensors.get(); }
    BotAIController* AIController() const { return _aiController.get(); }
    float CurrentRotation() const;
    bool IsCentered() const { return Centered(CurrentRotation()); }
    bool IsOnLeftSide() const { return OnLeftSide(CurrentRotation()); }
    bool IsOnRightSide() const { return OnRightSide(CurrentRotation()); }
    // The same of a rotation already read.
    static bool Centered(float rotation) { return rotation >= -5.0f && rotation <= 5.0f; }
    static bool OnLeftSide(float rotation) { return rotation < -70.0f; }
    static bool OnRightSide(float rotation) { return rotation > 70.0f; }
    bool IsJumpingWithPlayer() const { return _isJumpingWithPlayer; }
    float CurrentUpdateInterval() const;
    bool CanJump() const;

    void InitBot(int index, float offset, float rotation) override;
    void DisableControl() override;
    void EnableControl() override;
    void ActivateBotBehavior() override;
    void CharacterJumped(bool isSuicide, Controller::CharController* killerChar, bool playerBumpedBot,
                         bool isTrampJump) override;
    void LandedCallback() override;
    void Revive() override;

    void MoveLeft(float deltaTime, bool force, bool keepInsideOfTube, float speedMultiplier);
    void MoveRight(float deltaTime, bool force, bool keepInsideOfTube, float speedMultiplier);
    void MoveCenter(float deltaTime, bool force, bool keepInsideOfTube, float speedMultiplier);
    // The same moves from the rotation the caller has just read (CurrentRotation()), read once.
    void MoveLeftFrom(float rotation, float deltaTime, bool force, bool keepInsideOfTube, float speedMultiplier);
    void MoveRightFrom(float rotation, float deltaTime, bool force, bool keepInsideOfTube, float speedMultiplier);
    // Drives the bot off the tube beside the player and flies it with the player.
    void JumpWithPlayer(bool isSuicide);
    void SetNearbyBotProfile(BehaviorProfilePtr profile) { SetBehaviorProfile(std::move(profile)); }
    void SetToOriginalProfile();

protected:
    void OnDestroy() override;

private:
    // The moves with the racer and its current rotation (0 without a racer) read once.
    void MoveLeft(Controller::BotCharController* racer, float rotation, float deltaTime, bool force,
                  bool keepInsideOfTube, float speedMultiplier);
    void MoveRight(Controller::BotCharController* racer, float rotation, float deltaTime, bool force,
                   bool keepInsideOfTube, float speedMultiplier);
    void UpdatePosition(Controller::BotCharController* racer, float rotation, float delta, bool keepInsideOfTube);
    engine::Routine ActivateAfterDelay(float delay);
    engine::Routine TimeInAirRoutine();
    engine::Routine JumpWithPlayerRoutine(bool isSuicide);
    // The landing spot ahead of the player at a V4 revive.
    static constexpr float kLandAheadOfPlayer = 25.0f;

    engine::Ref<BotAIController> _aiController;
    engine::RoutineHandle _timeInAirRoutineC;
    engine::RoutineHandle _jumpWithPlayerRoutineC;
    bool _isEnabledSmartBots4 = false;
    bool _isJumpingWithPlayer = false;
};
