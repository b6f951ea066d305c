#pragma once

#include "platform/runtime/Ref.h"
#include "racers/CharController.h"

class BotController;

namespace Controller {

// A bot's racer. Bots move through their own movement routine, so the follower's step does not
// move them.
class BotCharController : public CharController {
public:
    // The bot's driver, which owns the profile.
    engine::Ref<::BotController> botController;

    CharType charType() const override { return CharType::Bot; }
    std::shared_ptr<PlayerProfile> GetProfile() const override;
    void FollowSplineUpdate() override {}
    // The driver hears of the finish after the finish order.
    void ReachedLastTube() override;
};

}  // namespace Controller
