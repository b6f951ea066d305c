/*
 * Applies the outcome of a start boost to the player's racer, which is looked up afresh through
 * the player controller on each call. With no player or no racer, both calls do nothing.
 */
#include "race/StartBoostJudging.h"

#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"

namespace {

Controller::CharController* PlayerRacer() {
    const PlayerController* player = PlayerController::Instance();
    return player ? player->characterController.get() : nullptr;
}

}  // namespace

void StartBoostJudging::BoostPlayer(float duration) {
    if (Controller::CharController* racer = PlayerRacer()) racer->Boost(nullptr, duration, true, true);
}

void StartBoostJudging::BrakePlayer(float durationFactor) {
    if (Controller::CharController* racer = PlayerRacer()) racer->Brake(false, BrakeFactor, durationFactor);
}
