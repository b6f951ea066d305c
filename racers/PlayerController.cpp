#include "racers/PlayerController.h"

#include "collection/missions/MissionsReportController.h"
#include "core/EventBus.h"
#include "core/RemoteConfigsManager.h"
#include "course/LevelManager.h"
#include "modes/EndlessModeManager.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"
#include "race/ScoreManager.h"
#include "racers/CharRigidController.h"
#include "racers/PlayerCharController.h"

using Trevant::Features::Missions::MissionsType;
using Trevant::Features::Missions::Reporting::MissionsReportController;

void PlayerController::InitPlayer() {
    Controller::PlayerCharController* racer = characterController.get();
    _finishReported = false;
    if (!racer) return;
    racer->InitCharacter();
    racer->SetGameOverTriggeredCallback([this] { GameOver(true); });
    racer->SetJumpedCallback([this](bool isSuicide, Controller::CharController*, bool, bool) { OnJumped(isSuicide); });
    racer->SetDisableControlCallback([this] { DisableControl(); });
    racer->SetEnableControlCallback([this] { EnableControl(); });
}

void PlayerController::StartPlayer(float offset) {
    EnableControl();
    Controller::PlayerCharController* racer = characterController.get();
    if (!racer) return;
    racer->SetCameraTarget();
    racer->SetFollowOffset(offset);
    racer->StartCharacter();
    racer->ForceLand();
}

void PlayerController::SetRacePosition(int position) {
    if (position == CurrentRacePosition) return;
    EventBus::OnRacePositionChange->Raise(CurrentRacePosition, position);
    CurrentRacePosition = position;
    Controller::PlayerCharController* racer = characterController.get();
    if (racer && racer->CharacterStatus() == Controller::CharacterStatus::OnTube) {
        racer->RacePositionUpdated(position);
        OnRacePositionChanged.Raise(position);
    }
}

void PlayerController::SetRaceSpeed(float speed) {
    if (auto* racer = characterController.get()) racer->SetRaceSpeed(speed);
}

void PlayerController::ReviveCharacter(float distance, bool isNewRevive) {
    Controller::PlayerCharController* racer = characterController.get();
    if (!racer) return;
    float threshold = ReviveThreshold;
    if (auto* level = LevelManager::Instance(); level && level->Mode == LevelMode::Endless)
        if (auto* endless = Trevant::Features::EndlessMode::EndlessModeManager::Instance())
            threshold += endless->RemovedDistance;
    racer->ReviveCharacter(distance > threshold ? distance - RevivePullBack : distance, isNewRevive);
    EventBus::OnRevive->Raise();
}

void PlayerController::GameOver(bool isFloor) {
    (void)isFloor;
    GameManager* game = GameManager::Instance();
    Controller::PlayerCharController* racer = characterController.get();
    const auto* remote = RemoteConfigs::RemoteConfigsManager::Instance();
    const bool autoRevive = remote && remote->ReviveRemoveConfig && remote->ReviveRemoveConfig->IsEnabled;
    const auto* level = LevelManager::Instance();
    if (autoRevive && (!level || level->Mode == LevelMode::Normal)) {
        if (game) {
            game->DisableTouch();
            game->NewRevive();
        }
        MissionsReportController::ReportMission(MissionsType::Die);
        if (_newReviveRoutine.IsRunning()) StopRoutine(_newReviveRoutine);
        _newReviveRoutine = StartRoutine(NewReviveLaterRoutine());
        return;
    }
    if (racer) racer->CharacterAlive = false;
    if (auto* race = RaceManager::Instance()) race->RecordGameStatus();
    if (game) {
        game->DisableTouch();
        game->PreGameOver();
    }
    if (racer) racer->StopCharacter();
    if (game) {
        game->StopRubberBanding();
        game->GameOver();
    }
}

engine::Routine PlayerController::NewReviveLaterRoutine() {
    co_await engine::WaitForSeconds(NewReviveDelay);
    if (auto* game = GameManager::Instance()) game->NewReviveLater();
}

void PlayerController::OnJumped(bool isSuicide) {
    if (auto* race = RaceManager::Instance()) race->RecordGameStatus();
    if (isSuicide)
        if (auto* score = ScoreManager::Instance()) score->PlayerJumped();
    Jumped.Raise();
}

void PlayerController::ReportFinish(bool withTrigger) {
    if (_finishReported || !GameManager::GameStarted) return;
    _finishReported = true;
    if (auto* game = GameManager::Instance()) game->RaceFinished(withTrigger);
}

void PlayerController::ReachedLastTubeEnd() { ReportFinish(false); }

void PlayerController::TriggeredFinishCollider() { ReportFinish(true); }

void PlayerController::PerfectLand() { StartRoutine(PerfectLandRoutine()); }

engine::Routine PlayerController::PerfectLandRoutine() {
    co_await engine::NextFrame{};
    if (m_PerfectLandingBoostDuration > 0.0f)
        if (auto* racer = characterController.get()) racer->Boost(nullptr, m_PerfectLandingBoostDuration, true, false);
    OnPerfectLanding.Raise();
}
