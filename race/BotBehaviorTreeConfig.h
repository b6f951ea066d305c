#pragma once

#include <memory>

#include "platform/runtime/Component.h"
#include "race/BehaviourTreeNodes.h"

class SmartBotController;

namespace Trevant::Features::SmartBots {

// Builds the decision tree of one smart bot (set on the bot template).
class BehaviourTreeConfig : public engine::Component {
public:
    virtual std::unique_ptr<AI::Scripts::Behaviour_Trees::Node> GetTopNode(SmartBotController& controller) = 0;
};

// The game's fixed tree: opponents first, then obstacles, jumps and free movement on the tube;
// landing and air movement off it. Every call builds a new tree of its own.
class BotBehaviorTreeConfig : public BehaviourTreeConfig {
public:
    std::unique_ptr<AI::Scripts::Behaviour_Trees::Node> GetTopNode(SmartBotController& c) override;
};

}  // namespace Trevant::Features::SmartBots
