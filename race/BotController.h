#pragma once

#include <memory>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "race/PlayerProfile.h"

namespace Controller {
class BotCharController;
}  // namespace Controller

// The driver of one bot through its racer.
class BotController : public engine::Component {
public:
    std::shared_ptr<PlayerProfile> Profile;
    // 0-based race position.
    int RacePosition = 0;
    // Index of the bot in the race roster.
    int BotIndex = 0;
    engine::Ref<Controller::BotCharController> characterController;

    // Empty in the base driver; variants may react.
    virtual void CharacterGorImpact() {}
    virtual void UpdatePassedDistance(float dist) { (void)dist; }
};
