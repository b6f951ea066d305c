#include "racers/PlayerCharController.h"

#include "core/EventBus.h"
#include "race/GameManager.h"
#include "race/PlayerProfileGenerator.h"
#include "racers/PlayerController.h"
#include "racers/camera/FovManger.h"

namespace Controller {

std::shared_ptr<PlayerProfile> PlayerCharController::GetProfile() const { return PlayerProfileGenerator::playerProfile.get(); }

void PlayerCharController::InitCharacter() {
    CharController::InitCharacter();
    rotationUnlocked = true;
}

void PlayerCharController::ReachedLastTube() {
    CharController::ReachedLastTube();
    if (auto* player = PlayerController::Instance()) player->ReachedLastTubeEnd();
}

void PlayerCharController::PoolWaterEntered() {
    if (enteredPool) return;
    CharController::PoolWaterEntered();
    EventBus::OnEnterPool->Raise();
    if (auto* game = GameManager::Instance()) game->EnteredPool();
    FovManger::Stop();
}

}  // namespace Controller
