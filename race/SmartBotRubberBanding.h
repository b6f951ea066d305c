#pragma once

#include <vector>

#include "core/SingletonMB.h"
#include "platform/runtime/Ref.h"

class SmartBotController;

// One-instance rubber banding of the smart bots.
class SmartBotRubberBanding : public SingletonMB<SmartBotRubberBanding> {
public:
    // Smart bots in the air after a jump.
    std::vector<engine::Ref<SmartBotController>> botsInAir;
    float maxBotCountInAir = 3.0f;
    float minJumpInterval = 3.0f;
    // Game time of the last bot jump.
    float timeSinceLastJump = 0.0f;

    // Whether the bots' speeds follow the player; the speed rules come with the rubber banding.
    bool IsActive() const { return _isActive; }
    void Activate();
    void Deactivate();
    void UpdateBotsInAir(SmartBotController* bot, bool isJumping);
    // Few enough bots in the air, and the last jump long enough ago.
    bool CanAnotherBotJump() const;

private:
    bool _isActive = false;
};
