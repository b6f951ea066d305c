/*
 * Connects touch input and the racer's callbacks to the rest of the game: steering, finish and
 * death, shark mode, scores, missions and haptics. InitPlayer registers the callbacks, and
 * StartPlayer then sets the racer moving. Drags steer while controlEnabled is set, and after a
 * release a routine can turn the racer back to the middle. isFinishedLineReached lets one finish
 * through and blocks a later game over. Shark mode has an ordinary and a power-up form;
 * isSharkPowerUp decides the visuals, the duration and the way it is cleaned up.
 */
#include "racers/PlayerController.h"

#include <cmath>
#include <string>

#include "collection/ChestRoomManager.h"
#include "collection/missions/MissionsReportController.h"
#include "core/kit/KelmorTarvo.h"
#include "core/EventBus.h"
#include "core/RemoteConfigsManager.h"
#include "core/audio/SoundEffect.h"
#include "core/features/FeatureManager.h"
#include "core/haptic/HapticEvent.h"
#include "core/utils/DataFile.h"
#include "course/ICollectable.h"
#include "course/LevelManager.h"
#include "course/MidAirCollectableController.h"
#include "modes/CupManager.h"
#include "modes/EndlessModeManager.h"
#include "platform/anim/Animator.h"
#include "platform/input/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/Time.h"
#include "platform/system/Mathf.h"
#include "platform/tween/Tween.h"
#include "powerups/PowerUpsManager.h"
#include "powerups/effects/PowerUpSharkController.h"
#include "race/GameManager.h"
#include "race/PlayerProfileGenerator.h"
#include "race/RaceManager.h"
#include "race/ScoreManager.h"
#include "screens/VictoryScreenReworkManager.h"
#include "screens/notifications/InGameNotificationManager.h"
#include "services/AnalyticsController.h"
#include "shop/ShortAdBreakScreen.h"
#include "ui/UIManager.h"
#include "race/records/ReviveRemoveConfig.h"
#include "racers/CharRigidController.h"
#include "racers/CharVisualController.h"
#include "racers/CharacterVisualContainer.h"
#include "racers/HumanoidController.h"
#include "racers/PathFollower.h"
#include "racers/PlayerCharController.h"
#include "racers/RacerRecords.h"
#include "racers/TouchManager.h"
#include "racers/TransportLocationData.h"
#include "racers/TransportView.h"
#include "racers/camera/CameraController.h"
#include "ui/screen/IpadScaler.h"

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;
using Trevant::Features::Missions::MissionsReportParamType;
using Trevant::Features::Missions::MissionsType;
using Trevant::Features::Missions::Reporting::MissionsReportController;

namespace {

// Whole seconds (halves to even) as the mission's amount text.
MissionsReportController::Parameters AmountOf(float seconds) {
    return {{MissionsReportParamType::Amount, std::to_string(static_cast<long long>(Mathf::Round(seconds)))}};
}

void Vibrate(Haptic::HapticEvent e) {
    if (const GameManager* game = GameManager::Instance()) game->ApplyHaptic(e);
}

}  // namespace

PlayerControllerSettings PlayerControllerSettings::Load() {
    return Trevant::Common::Utils::LoadDataFile<PlayerControllerSettings>("PlayerControllerSettings", DataFile);
}

PlayerInputSettings PlayerInputSettings::Load() {
    return Trevant::Common::Utils::LoadDataFile<PlayerInputSettings>("PlayerInputSettings", DataFile);
}

void PlayerController::Apply(const PlayerControllerSettings& settings) {
    Sensitivity = settings.Sensitivity;
    Speed = settings.Speed;
    ControlBringToCenterSpeed = settings.ControlBringToCenterSpeed;
    ControlBringToCenterReaction = settings.ControlBringToCenterReaction;
}

// ---- life cycle ----

void PlayerController::Awake() {
    SingletonMB<PlayerController>::Awake();
    if (auto* shark = m_sharkVisuals.get()) shark->SetActive(false);
    if (auto* shark = m_sharkVisualsPowerUp.get()) shark->SetActive(false);
    // The normal size is taken before shark mode can widen the box. StartSharkMode scales from it
    // and RestoreCollider writes it back.
    if (auto* box = playerCollider.get()) colliderSize = box->size();
}

void PlayerController::Start() {
    // Pixels of drag per unit of rotation. With a width of 1000 and k at 200, screenK.x is 5, so a
    // drag of 50 pixels turns the racer by 10. A zero k falls back to 1, which avoids dividing by
    // zero.
    const float k = Sensitivity * *IpadScaler::IpadScreenK;
    screenK = k != 0.0f ? Vector2(static_cast<float>(engine::input::Screen::width()),
                                  static_cast<float>(engine::input::Screen::height())) /
                              k
                        : Vector2(1.0f);
    cameraController = CameraController::Instance();
    if (auto* touch = Managers::TouchManager::Instance()) {
        touch->OnTouchDown.Add(this, &PlayerController::TouchDown);
        touch->OnTouchUp.Add(this, &PlayerController::TouchUp);
        touch->OnTouchDrag.Add(this, &PlayerController::ControlPlayer);
    }
    // The finish jump, the pool, the completed game and a death each end a power-up shark early.
    // The handler returns at once when none is active, so several of these events in a row do no
    // harm.
    EventBus::OnFinishJumpStart->Add(this, &PlayerController::DisableSharkPowerUp);
    EventBus::OnEnterPool->Add(this, &PlayerController::DisableSharkPowerUp);
    EventBus::OnGameCompleted->Add(this, &PlayerController::DisableSharkPowerUp);
    EventBus::OnDie->Add(this, &PlayerController::DisableSharkPowerUp);
    const Cameras::CameraPositionRemoteConfig& record = Controller::RacerRecords::Camera();
    isNewControlEnabled = record.NewControlEnabled;
    airControlMultiplier = record.AirControlMultiplier;
}

void PlayerController::Update() {
    const float dt = engine::Time::deltaTime();
    // Off the tube, charFloatingTime collects the seconds for the next mission report, and the
    // time since the last jump is offered for the air-time bonus.
    if (Controller::CharController* racer = Racer(); racer && !RacerOnTube()) {
        charFloatingTime += dt;
        if (auto* score = ScoreManager::Instance()) {
            score->AddTimeSpentOnTube(dt);
            score->TryAddAirTimeBonus(engine::Time::time() - charJumpedTime);
        }
    }
    if (isSharkPowerUp)
        if (auto* animator = m_sharkVisualsPowerUpAnimator.get()) {
            const auto state = animator->GetCurrentAnimatorStateInfo(0);
            // Second half of the power-up shark's end: EndSharkMode starts the Exit animation, and
            // the clean-up waits here until it has played through once.
            if (state.IsName("Exit") && state.normalizedTime >= 1.0f) DisableSharkPowerUp();
        }
    // Whatever hid the model (a shark that ended with a fall), it is back once the shark is gone.
    if (!SharkModeEnabled())
        if (engine::GameObject* model = HumanoidModel(); model && !model->activeSelf()) model->SetActive(true);
}

Controller::CharController* PlayerController::Racer() const { return characterController.get(); }

bool PlayerController::RacerOnTube() const {
    const Controller::CharController* racer = Racer();
    return racer && racer->CharacterStatus() == Controller::CharacterStatus::OnTube;
}

bool PlayerController::SharkModeEnabled() const {
    const Controller::CharController* racer = Racer();
    return racer && racer->SharkModeEnabled;
}

// The flag is stored on the racer, so without one the setter does nothing and the getter gives
// false.
void PlayerController::SharkModeEnabled(bool enabled) {
    if (Controller::CharController* racer = Racer()) racer->SharkModeEnabled = enabled;
}

std::shared_ptr<PlayerProfile> PlayerController::Profile() const { return PlayerProfileGenerator::playerProfile.get(); }

// ---- race flow ----

void PlayerController::InitPlayer() {
    Controller::CharController* racer = Racer();
    if (!racer) return;
    racer->InitCharacter();
    racer->SetDefaultSpeed(Speed);
    // The callbacks hold a plain pointer to this object, so the racer must not report once this
    // object is gone.
    racer->SetDisableControlCallback([this] { DisableControl(); });
    racer->SetEnableControlCallback([this] { EnableControl(); });
    racer->SetJumpedCallback([this](bool isSuicide, Controller::CharController* killer, bool bumpedBot, bool tramp) {
        CharacterJumped(isSuicide, killer, bumpedBot, tramp);
    });
    // Landings reported by the racer count as real ones, with notification and tube rewards. The
    // finish and game over call CharacterLanded themselves with both switched off.
    racer->SetLandedCallback([this] { CharacterLanded(true, true); });
    racer->SetKilledCallback([this](Controller::CharController* dead) { KilledSomeone(dead); });
    racer->SetImpactCallback([this] { ImpactCallback(); });
    racer->SetFinishJumpCallback([this] { FinishJump(); });
    isFinishedWithCollider = false;
    isFinishedLineReached = false;
    if (LevelManager::CurrentMode() != LevelMode::Endless && FeatureManager::Configuration().MidLevelInterstitial)
        hasShownInterstitialMidLevel = false;
}

void PlayerController::StartPlayer(float playerOffset) {
    controlEnabled = true;
    Controller::CharController* racer = Racer();
    if (!racer) return;
    // The camera gets its target before the offset is applied and the racer starts. ForceLand
    // follows StartCharacter, so the race begins with a landed racer.
    if (auto* camera = CameraController::Instance()) camera->SetCameraTarget(racer, racer->FollowerTransform());
    racer->SetFollowOffset(playerOffset);
    racer->StartCharacter();
    racer->ForceLand();
    if (auto* facade = racer->GetCharVisualController())
        if (auto* container = facade->characterVisualContainer.get()) container->ResetOffset();
    if (engine::Transform* visual = racer->CharVisualContainer.get())
        visual->SetLocalPosition(TransportLocationData::StartVisualPosition());
    const CupManager* cups = CupManager::Instance();
    if (FeatureManager::Configuration().MidLevelInterstitial && LevelManager::CurrentMode() != LevelMode::Endless &&
        !KelmorTarvo::Kit().GetAds().AreAdsOff() && cups && cups->GetCurrentRaceNumber() >= MidLevelInterstitialFromRace) {
        // A routine left from an earlier start is stopped, so that two of them do not watch the
        // same race.
        if (midLevelInterstitialRoutine_.value.IsRunning()) StopRoutine(midLevelInterstitialRoutine_.value);
        midLevelInterstitialRoutine_.value = StartRoutine(MidLevelInterstitialRoutine());
    }
}

engine::Routine PlayerController::MidLevelInterstitialRoutine() {
    const engine::Ref<PlayerController> self(this);
    // This routine only reads hasShownInterstitialMidLevel; opening the screen does not end the
    // loop by itself. InitPlayer clears the flag for the next race when the feature is on and the
    // mode is not Endless.
    while (self && !hasShownInterstitialMidLevel) {
        const Controller::CharController* racer = Racer();
        const GameManager* game = GameManager::Instance();
        const float percent = racer && game ? game->GetPlayerProgressPercent(*racer) : 0.0f;
        // From 50 up to but not including 80 percent. A racer first seen at 80 gets no screen, and
        // without a racer or game the progress counts as 0.
        if (percent >= 50.0f && percent < 80.0f) {
            auto* ui = Trevant::UISystem::UIManager::Instance();
            // The window lasts many frames, so the screen is not opened again while it is the
            // current one.
            if (ui && !dynamic_cast<const ShortAdBreakScreen*>(ui->CurrentScreen())) ui->OpenScreen<ShortAdBreakScreen>();
        }
        co_await engine::NextFrame{};
    }
}

void PlayerController::SetRacePosition(int newRacePosition) {
    if (newRacePosition == CurrentRacePosition) return;
    // Raised with the old and the new position before the field changes, so a listener reading
    // CurrentRacePosition still gets the old one.
    EventBus::OnRacePositionChange->Raise(CurrentRacePosition, newRacePosition);
    CurrentRacePosition = newRacePosition;
    // The racer and OnRacePositionChanged hear of changes on the tube only, unlike the bus event.
    // RacerOnTube() is false without a racer, so Racer() below is not null.
    if (!RacerOnTube()) return;
    Racer()->RacePositionUpdated(newRacePosition);
    OnRacePositionChanged.Raise(newRacePosition);
}

void PlayerController::SetRaceSpeed(float s) {
    if (Controller::CharController* racer = Racer()) racer->SetRaceSpeed(s);
}

void PlayerController::ReachedLastTubeEnd() {
    // The finish by riding off the last piece. The collider finish sets the same flag, so
    // whichever comes first calls RaceFinished, with false here and true there.
    if (!*GameManager::GameStarted || isFinishedLineReached) return;
    isFinishedLineReached = true;
    if (auto* game = GameManager::Instance()) game->RaceFinished(false);
}

void PlayerController::TriggeredFinishCollider() {
    // The finish collider counts only in the air; a racer still on the tube finishes through
    // ReachedLastTubeEnd.
    if (!*GameManager::GameStarted || RacerOnTube() || isFinishedLineReached) return;
    Controller::CharController* racer = Racer();
    if (!racer) return;
    isFinishedLineReached = true;
    if (auto* body = racer->charRigidController.get()) body->StickToTube();
    isFinishedWithCollider = true;
    // Settles the air time of the last jump, without a notification and without the tube landing's
    // score and event.
    CharacterLanded(false, false);
    if (auto* game = GameManager::Instance()) game->RaceFinished(true);
    if (auto* camera = CameraController::Instance()) camera->FinishJump();
}

void PlayerController::GameOver(bool isFloor) {
    // A fall after the finish (the finish scenery taken down under a card pack) ends nothing.
    if (isFinishedLineReached) return;
    Controller::CharController* racer = Racer();
    GameManager* game = GameManager::Instance();
    const auto* remote = RemoteConfigs::RemoteConfigsManager::Instance();
    const bool autoRevive = remote && remote->ReviveRemoveConfig && remote->ReviveRemoveConfig->IsEnabled;
    // With automatic revive in the normal mode, the method leaves before CharacterAlive is cleared
    // or the racer is stopped. It reports the death to the missions and brings in the revive after
    // NewReviveDelay.
    if (autoRevive && LevelManager::CurrentMode() == LevelMode::Normal) {
        if (game) {
            game->DisableTouch();
            game->NewRevive();
        }
        MissionsReportController::ReportMission(MissionsType::Die);
        auto later = engine::tween::Sequence::Create();
        later.SetLink(*this);
        later.AppendInterval(NewReviveDelay);
        // The game manager is looked up again because it may have gone during the delay.
        later.AppendCallback([] {
            if (auto* manager = GameManager::Instance()) manager->NewReviveLater();
        });
        return;
    }
    if (racer) {
        // Cleared before the rest, so obstacle and booster contacts from here on bring the player
        // no score or pickup effects.
        racer->CharacterAlive = false;
        racer->TubeCollisionCheckingEnabled = false;
        racer->EnableOuterTubeCollision(false);
    }
    if (auto* race = RaceManager::Instance()) race->RecordGameStatus();
    CharacterLanded(false, false);
    // Ending an ordinary shark sets controlEnabled again, so touch is disabled after this call and
    // not before it.
    StopSharkMode();
    if (game) {
        game->DisableTouch();
        game->PreGameOver();
    }
    if (racer) {
        // The follower stops before the racer does, so the path no longer moves the body while the
        // death pose is set up.
        if (auto* follower = racer->GetPathFollower()) follower->StopFollow();
        racer->StopCharacter();
        if (engine::Transform* visual = racer->CharVisualContainer.get())
            visual->SetLocalPosition(Vector3(0.0f, humanoidDeathPosOffset, 0.0f));
        racer->StandUp(true, isFloor);
    }
    if (game) {
        game->StopRubberBanding();
        game->GameOver();
    }
}

void PlayerController::ReviveCharacter(float distance, bool isNewRevive) {
    // In endless mode course distances start at the removed distance, so the threshold moves with
    // it: a threshold of 20 with 500 removed becomes 520.
    float threshold = ReviveThreshold;
    if (LevelManager::CurrentMode() == LevelMode::Endless)
        if (const auto* endless = Trevant::Features::EndlessMode::EndlessModeManager::Instance())
            threshold += endless->RemovedDistance;
    if (Controller::CharController* racer = Racer()) {
        // Takes back the vertical offset that GameOver gave the visual.
        if (engine::Transform* visual = racer->CharVisualContainer.get()) visual->SetLocalPosition(Vector3(0.0f));
        // Pulls the racer back from the place of death unless it is near the start. With a
        // threshold of 20 and a pull-back of 10, distance 50 revives at 40, while 15 stays 15.
        // ReviveThreshold should not be smaller than RevivePullBack, or the result can fall before
        // the start.
        racer->ReviveCharacter(distance > threshold ? distance - RevivePullBack : distance, isNewRevive);
    }
    if (auto* camera = CameraController::Instance()) {
        camera->ReviveCamera();
        camera->SetPlayView();
    }
    EventBus::OnRevive->Raise();
}

// ---- touch ----

void PlayerController::ControlPlayer(Vector2 deltaPos) {
    if (engine::Vec::SqrMagnitude(deltaPos) < 1e-10f) return;
    Controller::CharController* racer = Racer();
    if (!racer) return;
    const Controller::CharacterStatus status = racer->CharacterStatus();
    // In these three kinds of jump the drag is scaled on both axes, so glider pitch is affected as
    // well as steering.
    if (isNewControlEnabled &&
        (status == Controller::CharacterStatus::BumpedJump || status == Controller::CharacterStatus::ControlJumped ||
         status == Controller::CharacterStatus::CutTubeJumped))
        deltaPos *= airControlMultiplier;
    const float rotation = racer->GetCurrentRotation();
    // Shark mode turns the racer through PullToMiddle, so drags are dropped meanwhile even if
    // controlEnabled has been set again.
    if (!controlEnabled || racer->SharkModeEnabled) return;
    const float totalDeltaTouch = deltaPos.x / screenK.x;
    if (!racer->isGliderOpened) {
        racer->ControlCharacter(rotation + totalDeltaTouch, totalDeltaTouch, 0.0f);
        return;
    }
    const float ax = std::fabs(deltaPos.x);
    const float ay = std::fabs(deltaPos.y);
    // With the glider open a drag does one thing, chosen by its larger axis: (30, -10) steers and
    // (10, -30) pitches. Equal amounts do nothing.
    if (ax > ay)
        racer->ControlCharacter(rotation + totalDeltaTouch, totalDeltaTouch, 0.0f);
    else if (ay > ax)
        racer->RotateGlider(deltaPos.y / screenK.y);
}

void PlayerController::TouchDown(Vector2) {
    // The centring routine writes the rotation too and would work against the finger.
    StopBringToCenter();
    if (Controller::CharController* racer = Racer())
        if (auto* body = racer->charRigidController.get()) body->propellInAir = true;
}

void PlayerController::TouchUp(Vector2) {
    if (Controller::CharController* racer = Racer())
        if (auto* body = racer->charRigidController.get()) body->propellInAir = false;
    // Stopped before a new one starts, so two releases in a row leave one centring routine. The
    // old control brings the racer back after each release, the new one only with BackToCenter.
    StopBringToCenter();
    const Cameras::CameraPositionRemoteConfig& record = Controller::RacerRecords::Camera();
    if (!record.NewControlEnabled || record.BackToCenter) bringToCenterRoutine_.value = StartRoutine(BringToCenterRoutine());
}

void PlayerController::StopBringToCenter() { StopRoutine(bringToCenterRoutine_.value); }

// One step towards rotation 0. s is the caller's smoothed copy of the rotation and sets the
// strength of the pull; the clamp limits it. With s and the rotation at 30, a centring speed of 2
// and a limit of at least 60, step is 60, and 0.02 s turns the racer to 28.8. A negative rotation
// gives a negative step and so also moves towards 0.
void PlayerController::PullToMiddle(float& s, bool always) {
    Controller::CharController* racer = Racer();
    if (!racer) return;
    const float fixedDt = engine::Time::fixedDeltaTime();
    const float rotation = racer->GetCurrentRotation();
    s = Mathf::Lerp(s, rotation, fixedDt * ControlBringToCenterReaction);
    const float step = Mathf::Clamp(ControlBringToCenterSpeed * s, -maxDeltaRot, maxDeltaRot);
    // Shark mode clears controlEnabled, so its routine passes always to be let through.
    if (always || controlEnabled) racer->ControlCharacter(rotation - step * fixedDt, 0.0f, 0.0f);
}

engine::Routine PlayerController::BringToCenterRoutine() {
    const Controller::CharController* racer = Racer();
    // Starting from the current rotation makes the pull begin at full strength instead of building
    // up from 0.
    float s = racer ? racer->GetCurrentRotation() : 0.0f;
    // Has no end of its own: it runs until StopBringToCenter, on the next touch or release.
    while (true) {
        PullToMiddle(s, false);
        co_await engine::WaitForFixedUpdate{};
    }
}

// ---- shark mode ----

void PlayerController::ActivateSharkMode(bool isPowerUp) {
    // Set before the routine starts, because the routine picks visuals and duration by it.
    // Stopping the old routine first makes a second activation start its time afresh.
    isSharkPowerUp = isPowerUp;
    StopRoutine(sharkRoutine_.value);
    sharkRoutine_.value = StartRoutine(SharkModeRoutine());
}

engine::Routine PlayerController::SharkModeRoutine() {
    while (!RacerOnTube()) co_await engine::NextFrame{};
    StartSharkMode();
    float timer = 0.0f;
    const Controller::CharController* racer = Racer();
    float s = racer ? racer->GetCurrentRotation() : 0.0f;
    // The power-up's shark lasts its own level's time and rides without the booster trails.
    const PowerUpsManager* powerUps = PowerUpsManager::Instance();
    if (isSharkPowerUp && racer)
        if (engine::GameObject* trails = racer->BoosterTrails()) trails->SetActive(false);
    // Without a power-up manager the power-up form falls back to the general duration.
    const float duration = isSharkPowerUp && powerUps ? powerUps->GetSharkDuration()
                                                      : Controller::RacerRecords::General().SharkModeDuration;
    while (true) {
        if (timer >= duration) {
            // EndSharkMode and not StopSharkMode, which would stop the routine that is running at
            // this moment.
            EndSharkMode();
            co_return;
        }
        timer += engine::Time::deltaTime();
        PullToMiddle(s, true);
        co_await engine::NextFrame{};
    }
}

void PlayerController::StartSharkMode() {
    killsWhileShark = 0;
    sharkModeStartTime = engine::Time::time();
    // Scaled from the saved size and not the current one, so a restart during shark mode gives ten
    // times the width again and not a hundred. The height stays the same.
    if (auto* box = playerCollider.get()) box->SetSize(Vector3(colliderSize.x * 10.0f, colliderSize.y, colliderSize.z * 10.0f));
    ShowHumanoid(false);
    SharkModeEnabled(true);
    if (auto* shark = (isSharkPowerUp ? m_sharkVisualsPowerUp : m_sharkVisuals).get()) shark->SetActive(true);
    controlEnabled = false;
}

// Null if any link from the racer to its model is missing; callers then leave visibility alone.
engine::GameObject* PlayerController::HumanoidModel() const {
    const Controller::CharController* racer = Racer();
    const Controller::CharVisualController* visual = racer ? racer->GetCharVisualController() : nullptr;
    const Controller::HumanoidController* model = visual ? visual->humanoidController.get() : nullptr;
    return model ? &model->gameObject() : nullptr;
}

void PlayerController::ShowHumanoid(bool shown) {
    if (engine::GameObject* model = HumanoidModel()) model->SetActive(shown);
}

void PlayerController::RestoreCollider() {
    if (auto* box = playerCollider.get()) box->SetSize(colliderSize);
}

void PlayerController::StopSharkMode() {
    // The routine goes first, or its next frame would keep turning the racer and end shark mode a
    // second time.
    StopRoutine(sharkRoutine_.value);
    EndSharkMode();
}

void PlayerController::EndSharkMode() {
    ShowHumanoid(true);
    RestoreCollider();
    // The power-up form stays in shark mode while its exit plays: SharkModeEnabled and the
    // disabled control are left for DisableSharkPowerUp to reset. The ordinary form is reset right
    // here.
    if (isSharkPowerUp) {
        PlaySharkPowerUpExitAnimation();
        return;
    }
    // Game over stops shark mode whether or not it ran; only a running one is reported.
    if (SharkModeEnabled()) AnalyticsController::SharkModeFinished(sharkModeStartTime, killsWhileShark);
    if (auto* shark = m_sharkVisuals.get()) shark->SetActive(false);
    SharkModeEnabled(false);
    controlEnabled = true;
}

void PlayerController::PlaySharkPowerUpExitAnimation() {
    engine::anim::Animator* animator = m_sharkVisualsPowerUpAnimator.get();
    // Leaves an exit that is already playing alone, so a second call does not restart it and delay
    // the clean-up that waits for its end.
    if (!animator || animator->GetCurrentAnimatorStateInfo(0).IsName("Exit")) return;
    animator->CrossFadeInFixedTime("Exit", 0.5f);
    PlaySharkV2FX();
}

void PlayerController::PlaySharkV2FX() {
    if (auto* fx = m_sharkV2FXObject.get(); fx && RacerOnTube()) fx->SetActive(true);
}

void PlayerController::DisableSharkPowerUp() {
    if (!isSharkPowerUp) return;
    StopRoutine(sharkRoutine_.value);
    ShowHumanoid(true);
    RestoreCollider();
    if (auto* shark = m_sharkVisualsPowerUp.get()) shark->SetActive(false);
    SharkModeEnabled(false);
    // Cleared before DisablePowerUp(), so a call coming back into this method returns at the
    // guard.
    isSharkPowerUp = false;
    controlEnabled = true;
    if (PowerUpSharkController* sharkPowerUp = m_sharkPowerUpController.get()) sharkPowerUp->DisablePowerUp();
}

void PlayerController::EnableSharkVisuals() {
    if (auto* shark = m_sharkVisuals.get()) shark->SetActive(true);
}

// ---- the racer's reports ----

void PlayerController::CharacterJumped(bool isSuicide, Controller::CharController* killerChar, bool playerBumpedBot,
                                       bool isTrampJump) {
    (void)playerBumpedBot;
    (void)isTrampJump;
    // Start of the air time that Update and CharacterLanded measure.
    charJumpedTime = engine::Time::time();
    if (auto* race = RaceManager::Instance()) race->RecordGameStatus();
    Vibrate(Haptic::HapticEvent::PlayerStartJump);
    if (auto* score = ScoreManager::Instance()) {
        // A jump of the player's own wins over a killer, and a jump with neither scores nothing.
        if (isSuicide)
            score->PlayerJumped();
        else if (killerChar)
            score->PlayerHit();
    }
    // Reports the off-tube time that Update gathered since the previous jump, then starts the
    // count again.
    MissionsReportController::ReportMission(MissionsType::Floating, AmountOf(charFloatingTime));
    charFloatingTime = 0.0f;
    Jumped.Raise();
}

void PlayerController::CharacterLanded(bool showNotification, bool landedOnTube) {
    Vibrate(Haptic::HapticEvent::PlayerLanded);
    const Controller::CharController* racer = Racer();
    // The haptic plays for any landing, but bonuses and missions need a gameplay jump, which keeps
    // other landings from being paid.
    if (!racer || !racer->WasGameplayJump) return;
    const float air = engine::Time::time() - charJumpedTime;
    auto* score = ScoreManager::Instance();
    if (score) score->BonusAirCoins(air, showNotification, landedOnTube);
    // Finish and game over pass false: they get the air coins call and the mission reports, but no
    // landing score or OnLanding.
    if (landedOnTube) {
        if (score) score->PlayerLandedOnTube();
        OnLanding->Raise(air);
    }
    MissionsReportController::ReportMission(MissionsType::Landing);
    MissionsReportController::ReportMission(MissionsType::Gliding, AmountOf(air));
}

void PlayerController::KilledSomeone(Controller::CharController* deadChar) {
    if (auto* score = ScoreManager::Instance()) score->PlayerKilledSomeone();
    const Controller::CharController* racer = Racer();
    EventBus::OnPlayerKill->Raise(racer ? racer->KilledAmount() : 0, deadChar);
    Vibrate(Haptic::HapticEvent::PlayerKilledSomeone);
    MissionsReportController::ReportMission(MissionsType::Kill);
}

void PlayerController::ImpactCallback() { Vibrate(Haptic::HapticEvent::PlayerImpact); }

void PlayerController::FinishJump() {
    Vibrate(Haptic::HapticEvent::PlayerFinishJump);
    if (auto* camera = CameraController::Instance()) camera->FinishJump();
}

void PlayerController::CoinCollect(int count) {
    if (auto* victory = VictoryScreenReworkManager::Instance()) victory->AddCollectedGold(count);
    if (auto* sound = SoundEffect::Instance()) sound->PlayKeySpawn();
    auto toaster = std::make_shared<NotifInfoCoin>(NotificationType::Coin, count);
    toaster->SetIconID(0).SetHeight(CoinToasterHeight).SetIsBig(true);
    InGameNotificationManager::Show(toaster);
    Vibrate(Haptic::HapticEvent::PlayerImpact);
}

namespace {

// True only if the pickup was really taken, and the glider opens on that alone. Contact with
// another object, or a racer without a body, changes nothing.
bool CollectTowardsBody(engine::GameObject* go, Controller::CharController* racer) {
    auto* pickup = go ? go->GetComponent<MidAirCollectableController>() : nullptr;
    Controller::CharRigidController* body = racer ? racer->GetCharRigidController() : nullptr;
    if (!pickup || !body) return false;
    pickup->Collect(body->transform());
    return true;
}

}  // namespace

void PlayerController::MidAirCollectableTriggered(engine::GameObject* go) {
    Controller::CharController* racer = Racer();
    if (CollectTowardsBody(go, racer)) racer->OpenGlider();
}

void PlayerController::KeyCollectableTriggered(engine::GameObject* go) {
    // A big key on the course (a bounce pad's): taken like any collectable, credited to the chest room.
    ICollectable* key = go ? go->GetComponentInParent<ICollectable>() : nullptr;
    if (!key) return;
    // The key's own Collect() and the chest room's credit are separate calls; without a chest room
    // the key is still taken.
    key->Collect();
    if (ChestRoomManager* chestRoom = ChestRoomManager::Instance()) chestRoom->CollectKey();
}

void PlayerController::PoolCollectableHit(engine::GameObject* go) {
    (void)go;
    if (auto* score = ScoreManager::Instance()) score->PoolCollectableHit();
}

void PlayerController::Boost() {
    if (auto* score = ScoreManager::Instance()) score->SpeedBoostUsed();
    Boosted.Raise();
}

void PlayerController::PerfectLand() { StartRoutine(PerfectLandRoutine()); }

engine::Routine PlayerController::PerfectLandRoutine() {
    co_await engine::NextFrame{};
    // Looked up after the frame's wait, so the boost and the WasGameplayJump test use the racer as
    // it is then.
    Controller::CharController* racer = Racer();
    // A duration of 0 or less switches the boost off; the coin, the mission and OnPerfectLanding
    // do not depend on it.
    if (m_PerfectLandingBoostDuration > 0.0f && racer) racer->Boost(nullptr, m_PerfectLandingBoostDuration, true, false);
    if (racer && racer->WasGameplayJump) {
        if (auto* score = ScoreManager::Instance()) score->BonusPerfectLandCoin();
        MissionsReportController::ReportMission(MissionsType::Landing_Perfect);
    }
    OnPerfectLanding.Raise();
}

void PlayerController::SetTransports() {
    const Controller::CharController* racer = characterController.get();
    Controller::CharVisualController* visual = racer ? racer->GetCharVisualController() : nullptr;
    Controller::HumanoidController* driver = visual ? visual->humanoidController.get() : nullptr;
    // The model may not be linked yet. One found among the children is stored in the visual
    // controller, so later calls and HumanoidModel() find it directly.
    if (!driver && racer) {
        driver = racer->GetComponentInChildren<Controller::HumanoidController>();
        if (visual) visual->humanoidController = driver;
    }
    if (!driver) return;
    auto* view = driver->GetComponent<Controller::PlayerTransportView>();
    // Added only when missing, so calling this again reuses the same view.
    if (!view) view = &driver->gameObject().AddComponent<Controller::PlayerTransportView>();
    // The profile is dereferenced without a test, so it must be set before this is called.
    view->SetTransports(*PlayerProfileGenerator::playerProfile);
}
