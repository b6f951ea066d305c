#include "racers/BotCharController.h"

#include "race/BotController.h"

namespace Controller {

std::shared_ptr<PlayerProfile> BotCharController::GetProfile() const {
    auto* driver = botController.get();
    return driver ? driver->Profile : nullptr;
}

void BotCharController::ReachedLastTube() {
    CharController::ReachedLastTube();
    if (auto* driver = botController.get()) driver->ReachedLastTubeEnd();
}

}  // namespace Controller
