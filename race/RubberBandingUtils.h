#pragma once

#include "course/LevelManager.h"
#include "platform/runtime/Random.h"
#include "race/BotController.h"
#include "racers/BotCharController.h"
#include "racers/CharController.h"
#include "racers/PathFollower.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"

// What both rubber-banding systems read off the racers.
namespace RubberBandingUtils {

// Course distance passed; 0 without a follower.
inline float Distance(const Controller::CharController* racer) {
    const PathFollower* follower = racer ? racer->GetPathFollower() : nullptr;
    return follower ? follower->FollowerDistancePassed : 0.0f;
}

inline bool IsOnTube(const Controller::CharController* racer) {
    return racer && racer->CharacterStatus() == Controller::CharacterStatus::OnTube;
}

// The driver of a bot racer; null for the player and for racers without one.
inline BotController* BotOf(const Controller::CharController* racer) {
    if (!racer || racer->charType() != Controller::CharController::CharType::Bot) return nullptr;
    return static_cast<const Controller::BotCharController*>(racer)->botController.get();
}

inline Controller::CharController* PlayerRacer() {
    const PlayerController* player = PlayerController::Instance();
    return player ? player->characterController.get() : nullptr;
}

inline LevelMode CurrentLevelMode() {
    const LevelManager* level = LevelManager::Instance();
    return level ? level->Mode : LevelMode::Normal;
}

// A uniform integer in [min, max], both included.
inline int RangeInclusive(int min, int max) { return max < min ? min : engine::Random::Range(min, max + 1); }

}  // namespace RubberBandingUtils
