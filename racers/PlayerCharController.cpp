/*
 * Adds the player's scores, missions, haptics, sounds, camera effects and game state to the base
 * racer's reactions. The overrides for setup, finish, pool, obstacles and boosters also run the
 * base version, and whether it comes before or after the player's part matters. Reaching the last
 * tube and taking coins are passed on to PlayerController.
 */
#include "racers/PlayerCharController.h"

#include "collection/ChestRoomManager.h"
#include "collection/missions/MissionsReportController.h"
#include "core/EventBus.h"
#include "core/audio/AudioLibrary.h"
#include "core/audio/SFXAudioType.h"
#include "core/audio/SoundEffect.h"
#include "core/features/FeatureManager.h"
#include "core/haptic/HapticEvent.h"
#include "course/ICollectable.h"
#include "race/ScoreManager.h"
#include "race/GameManager.h"
#include "race/PlayerProfileGenerator.h"
#include "racers/PlayerController.h"
#include "racers/camera/FovManger.h"

namespace Controller {

std::shared_ptr<PlayerProfile> PlayerCharController::GetProfile() const { return PlayerProfileGenerator::playerProfile.get(); }

void PlayerCharController::InitCharacter() {
    CharController::InitCharacter();
    if (GameManager* game = GameManager::Instance()) {
        game->SetPlayerSkin(true);
        game->SetPlayerFloatie(true);
        game->SetPlayerGlider(true);
    }
    rotationUnlocked = true;
}

void PlayerCharController::ReachedLastTube() {
    CharController::ReachedLastTube();
    if (auto* player = PlayerController::Instance()) player->ReachedLastTubeEnd();
}

void PlayerCharController::PoolWaterEntered() {
    // Once enteredPool is set the base call is skipped too, so a repeated contact cannot raise
    // OnEnterPool or complete the game again.
    if (enteredPool) return;
    CharController::PoolWaterEntered();
    EventBus::OnEnterPool->Raise();
    if (auto* game = GameManager::Instance()) game->EnteredPool();
    FovManger::Stop();
}

namespace {

void Report(Trevant::Features::Missions::MissionsType type) {
    Trevant::Features::Missions::Reporting::MissionsReportController::ReportMission(type);
}

void Vibrate(Haptic::HapticEvent e) {
    if (const GameManager* game = GameManager::Instance()) game->ApplyHaptic(e);
}

void PlaySfx(SFXAudioType type) {
    if (auto* library = AudioLibrary::Instance()) library->PlaySFX(type);
}

}  // namespace

void PlayerCharController::ChestKeyTrackTriggered(ICollectable* chestKeyTrack) {
    if (!CharacterAlive) return;
    if (chestKeyTrack) chestKeyTrack->Collect();
    // The chest room takes one key per race: a riding key that reported itself counts once.
    if (ChestRoomManager* chestRoom = ChestRoomManager::Instance()) chestRoom->CollectKey();
    Vibrate(Haptic::HapticEvent::PlayerImpact);
}

void PlayerCharController::ObstacleTriggered(engine::GameObject* obstacle) {
    // The player's part comes first, so the status tests see the racer as it was at the hit,
    // before the base reaction can change it. A dead racer still gets the base reaction, but no
    // score, mission report or haptics.
    if (CharacterAlive) {
        Report(Trevant::Features::Missions::MissionsType::Obstacles);
        if (CharacterInteractionStatus() != CharInteractionStatus::Boosting &&
            CharacterStatus() == Controller::CharacterStatus::OnTube)
            FovManger::Animate(AnimatedFOVType::Obstacles);
        if (auto* score = ScoreManager::Instance()) score->ObstacleHit();
        Vibrate(Haptic::HapticEvent::PlayerImpact);
        PlaySfx(SFXAudioType::bumpBox);
    }
    CharController::ObstacleTriggered(obstacle);
}

void PlayerCharController::BoosterTriggered(engine::GameObject* boosterGO) {
    CharController::BoosterTriggered(boosterGO);
    // Checked after the base call: the base reaction runs for a dead racer as well, while the
    // event, haptics, sound and mission report do not.
    if (!CharacterAlive) return;
    EventBus::OnBoosterPick->Raise();
    Vibrate(Haptic::HapticEvent::BoosterPickUp);
    // The configuration picks one of two sound players, so a pickup is not heard twice.
    if (FeatureManager::Configuration().SoundEffects()) {
        if (auto* sound = SoundEffect::Instance()) sound->Play_SpeedBoostPickup();
    } else {
        PlaySfx(SFXAudioType::boosterPick);
    }
    Report(Trevant::Features::Missions::MissionsType::Speed_Boost);
}

void PlayerCharController::CoinTriggered(engine::GameObject* coinObj) {
    // Counted even when the object is null or has no collectable; only the pickup's own Collect()
    // depends on those.
    ++CoinsCollected;
    if (coinObj)
        if (auto* coin = coinObj->GetComponentInParent<ICollectable>()) coin->Collect();
    if (auto* player = PlayerController::Instance()) player->CoinCollect(1);
}

}  // namespace Controller
