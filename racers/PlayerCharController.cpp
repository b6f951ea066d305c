#include "racers/PlayerCharController.h"

#include "race/PlayerProfileGenerator.h"

namespace Controller {

std::shared_ptr<PlayerProfile> PlayerCharController::GetProfile() const { return PlayerProfileGenerator::playerProfile.get(); }

void PlayerCharController::InitCharacter() {
    CharController::InitCharacter();
    rotationUnlocked = true;
}

}  // namespace Controller
