#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Component.h"

class SmartBotController;

namespace engine::behaviour {
class Task;
}  // namespace engine::behaviour

// Runs a smart bot's decisions and tells its steering how long one decision step lasts.
class BotAIController : public engine::Component {
public:
    // Binds to the bot; the behaviour stays disabled.
    virtual void Init(SmartBotController& controller) = 0;
    virtual void EnableBehavior() = 0;
    virtual void DisableBehavior() = 0;
    virtual std::string ExecutionStatus() const = 0;
    // Seconds of the current decision step.
    virtual float CurrentUpdateInterval() const = 0;
    // The running tasks of a package tree, or none.
    virtual const std::vector<engine::behaviour::Task*>* GetActiveTasks() const = 0;
    // Off for the rest of the race.
    virtual void TurnOff() = 0;
};
