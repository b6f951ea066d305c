#include "race/BotController.h"

#include "racers/BotCharController.h"

void BotController::InitBot(int index, float offset, float rotation) {
    BotIndex = index;
    SpawnOffset = offset;
    SpawnRotation = rotation;
    Controller::BotCharController* racer = characterController.get();
    if (racer) {
        racer->InitCharacter();
        racer->SetDefaultSpeed(0.0f);
        racer->SetDisableControlCallback([this] { DisableControl(); });
        racer->SetEnableControlCallback([this] { EnableControl(); });
        racer->SetFollowOffset(SpawnOffset);
        racer->SetCurrentRotation(rotation);
    }
    FinishedRace = false;
}

void BotController::StartBot() {
    EnableControl();
    TriggeredGameOver = false;
    Controller::BotCharController* racer = characterController.get();
    if (!racer) return;
    racer->SetFollowOffset(SpawnOffset);
    racer->StartCharacter();
    racer->ForceLand();
    racer->SetCurrentRotation(SpawnRotation);
}

void BotController::ReviveCharacter(float distance) {
    if (auto* racer = characterController.get()) racer->ReviveCharacter(distance, false);
}

void BotController::SetRacePosition(int newPos) {
    if (newPos == RacePosition) return;
    RacePosition = newPos;
    if (auto* racer = characterController.get()) racer->RacePositionUpdated(newPos);
}

void BotController::SetDifficultySpeed(float s) {
    if (auto* racer = characterController.get()) racer->SetDifficultySpeed(s);
}

void BotController::SetRaceSpeed(float s) {
    if (auto* racer = characterController.get()) racer->SetRaceSpeed(s);
}
