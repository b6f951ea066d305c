// Jumps: every way off the tube goes through DoJump, which hands the body to the air physics with a
// launch velocity and starts a pose routine; and the racer's control in the air.
#include <cmath>

#include "collection/missions/MissionsReportController.h"
#include "core/EventBus.h"
#include "core/audio/AudioLibrary.h"
#include "core/audio/SoundEffect.h"
#include "core/features/FeatureManager.h"
#include "core/pools/NewVFXManager.h"
#include "course/LevelManager.h"
#include "course/LevelMechanicsManager.h"
#include "course/PoolController.h"
#include "course/TubeLevelMechanics.h"
#include "course/TubeSceneController.h"
#include "modes/EndlessModeManager.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TransformTweens.h"
#include "powerups/PowerUpsManager.h"
#include "race/GameManager.h"
#include "race/ScoreManager.h"
#include "racers/CharController.h"
#include "racers/CharRigidController.h"
#include "racers/CharVisualController.h"
#include "racers/JumpController.h"
#include "racers/PathFollower.h"
#include "racers/PlayerController.h"
#include "racers/RacerRecords.h"
#include "racers/camera/CameraController.h"
#include "racers/camera/FovManger.h"

namespace Controller {

using engine::Mathf;
using engine::Vector3;

namespace {

void PlaySfx(SFXAudioType type) {
    if (auto* library = AudioLibrary::Instance()) library->PlaySFX(type);
}

bool IsEndlessMode() {
    const LevelManager* level = LevelManager::Instance();
    return level && level->Mode == LevelMode::Endless;
}

// 3u² - 2u³ with u clamped to [0, 1].
float SmoothStep01(float u) {
    // Without the clamp the curve would turn back down once the time runs past the end. Halfway
    // gives 0.5, and a quarter of the way gives about 0.16.
    u = Mathf::Clamp01(u);
    return u * u * (3.0f - 2.0f * u);
}

}  // namespace

// ---- entries ----

void CharController::Jump(bool isSuicide, bool jetstreamJump) {
    if (!CharacterAlive) return;
    CharController* bumper = bumperChar.get();
    const bool bumpedByPlayer = bumper && bumper->IsPlayer();
    // A push from the player counts as the cause for one second: bumped at 10.0, a jump at 10.6
    // gets the follow-the-player launch and one at 11.2 gets the ordinary one. The callback below
    // receives bumpedByPlayer whatever the age of the bump.
    const bool recentPlayerBump = bumpedByPlayer && engine::Time::time() - lastBumpedTime < 1.0f;
    DoJump(true, recentPlayerBump, jetstreamJump, false, false, false);
    if (!jumpedCallback) return;
    jumpedCallback(isSuicide, bumper, bumpedByPlayer, false);
    // The bumper is credited only when the jump was not the racer's own doing, and only after the
    // callback has been told.
    if (!isSuicide && bumper) bumper->KilledSomeone(this);
}

// The status changes before Jump runs, so a second request during the same flight fails the OnTube
// test. Passing true for isSuicide keeps an earlier bumper from being credited with a jump the
// racer chose.
void CharController::JumpFromControl() {
    if (SharkModeEnabled || characterStatus != CharacterStatus::OnTube) return;
    if (IsPlayer()) ++NumberOfDeliberateJumps;
    CharacterStatus(CharacterStatus::ControlJumped);
    Jump(true, false);
    if (IsReleaseToFlyEnabled())
        if (auto* meter = _jumpController.get()) meter->OnJump();
}

// The height must be worked out before JumpFromControl, since DoJump reads _jumpHeight for the
// launch. The guard is repeated here so that a refused jump leaves the meter and the height alone.
void CharController::JumpFromMeter() {
    if (SharkModeEnabled || characterStatus != CharacterStatus::OnTube) return;
    if (auto* meter = _jumpController.get()) {
        const CharRigidController* body = charRigidController.get();
        meter->CalculateJumpParameters(body ? body->ForwardSpeed : 1.0f, defaultJumpHeight);
        _jumpHeight = meter->JumpHeight;
    }
    JumpFromControl();
}

// Called by BumpingRoutine past the rim. With no bumper on record the fall counts as the racer's
// own.
void CharController::JumpFromBump() {
    if (SharkModeEnabled || characterStatus != CharacterStatus::OnTube) return;
    CharacterStatus(CharacterStatus::ControlJumped);
    Jump(!bumperChar, false);
}

// Unlike the control, meter and bump entries, this one does not ask for OnTube, so it can relaunch
// a racer already in the air.
void CharController::RoofTriggered() {
    if (!CharacterAlive) return;
    CharacterStatus(CharacterStatus::ControlJumped);
    Jump(true, false);
}

void CharController::JetStreamTriggered() {
    if (!CharacterAlive || SharkModeEnabled) return;
    const auto& features = FeatureManager::Configuration();
    if (features.SoundEffects())
        if (auto* sound = SoundEffect::Instance()) sound->Stop_SpeedBoost();
    // The shield test comes before the scoring, so a shielded player gets neither the launch nor
    // the score and mission credit.
    if (features.Powerups() && IsPlayer())
        if (const auto* powerUps = PowerUpsManager::Instance(); powerUps && powerUps->isShieldOn) return;
    if (IsPlayer() && TubeCollisionCheckingEnabled) {
        if (auto* score = ScoreManager::Instance()) score->JetStreamUsed();
        PlaySfx(SFXAudioType::waterJetTrigger);
        Trevant::Features::Missions::Reporting::MissionsReportController::ReportMission(
            Trevant::Features::Missions::MissionsType::Fountains);
    }
    // Tested after the scoring: a player who meets a stream in mid-air is credited for it but not
    // launched again.
    if (characterStatus != CharacterStatus::OnTube) return;
    CharacterStatus(CharacterStatus::ControlJumped);
    Jump(true, true);
}

// The cut-tube mechanic may take the player's jump off an intro out of the player's hands.
static bool CutTubeTakesPlayerControl() {
    // A disabled feature, an absent manager or an absent mechanic all answer false, which leaves
    // the jump in the player's hands.
    if (!LevelMechanicsManager::FeatureOn()) return false;
    const LevelMechanicsManager* mechanics = LevelMechanicsManager::Instance();
    const auto* cut = mechanics ? dynamic_cast<const CutTubeLevelMechanic*>(mechanics->Get(LevelMechanicType::CutTube))
                                : nullptr;
    return cut && cut->Configuration().DisablePlayerControl;
}

// A guided jump carries the racer over the next tube by tween while physics handles the height.
// Bots are guided, as is the player in endless mode or when the mechanic takes control. Otherwise
// the player gets an ordinary gameplay jump and steers it.
void CharController::JumpFromCutTube(TubeSceneController* nextTube) {
    if (!CharacterAlive) return;
    TubeCollisionCheckingEnabled = false;
    CharacterStatus(CharacterStatus::CutTubeJumped);
    const bool endless = IsEndlessMode();
    const bool guided = endless || !IsPlayer() || CutTubeTakesPlayerControl();
    DoJump(!guided, false, false, true, false, true);
    if (jumpedCallback) jumpedCallback(!guided, nullptr, false, false);

    if (guided) {
        // Only the vertical speed is kept; the sideways launch from DoJump would pull against the
        // tweens.
        if (auto* body = rb.get()) body->SetVelocity(Vector3(0.0f, body->velocity().y, 0.0f));
        engine::Transform* container = charRigidContainer.get();
        if (container && nextTube) {
            // An earlier guide has to end first, or two tweens would move the same axis.
            StopJumpGuide();
            const Vector3 target = nextTube->transform().position();
            // X and Z are tweened apart so that Y stays with the physics, and on the fixed update
            // so that both move the body in the same step.
            guideX_.value = engine::tween::MoveX(*container, target.x, 3.0f)
                                .SetEase(engine::tween::Ease::InOutSine)
                                .SetUpdate(engine::tween::UpdateType::Fixed);
            guideZ_.value = engine::tween::MoveZ(*container, target.z, 3.0f)
                                .SetEase(engine::tween::Ease::InOutSine)
                                .SetUpdate(engine::tween::UpdateType::Fixed);
        }
    }
    ForceStopBoosting();
    LastJumpedCutTube = nextTube;
    if (endless && IsPlayer()) {
        EventBus::OnEndlessJump->Raise();
        if (FeatureManager::Configuration().EndlessMode.Config().JumpFSEnabled)
            if (auto* mode = Trevant::Features::EndlessMode::EndlessModeManager::Instance())
                mode->TriggerJumpFS(Trevant::Features::EndlessMode::EndlessModeManager::JumpFSDelay);
    }
}

void CharController::StopJumpGuide() {
    guideX_.value.Kill();
    guideZ_.value.Kill();
}

// ---- the launch ----

void CharController::DoJump(bool isGamePlayJump, bool playerBumpedBot, bool jetstreamJump, bool ignoreSharkMode,
                            bool topPoolTriggered, bool isCutTube) {
    // A shark-mode racer is turned away before any launch state changes. JumpFromCutTube passes
    // ignoreSharkMode because a racer at the end of a cut tube has to leave it in either case.
    if ((SharkModeEnabled && !ignoreSharkMode) || !gameObject().activeInHierarchy()) return;
    WasGameplayJump = isGamePlayJump;
    const Cameras::CameraPositionRemoteConfig& camera = RacerRecords::Camera();
    // Control returns from the pose routine on gameplay jumps and on a bot's follow jump; for
    // other jumps it returns with the landing.
    if (camera.NewControlEnabled && camera.DisableControlOnJump) InvokeDisableControl();

    if (IsPlayer() && isGamePlayJump && !playerBumpedBot && !jetstreamJump) PlaySfx(SFXAudioType::jumpOffTube);
    if (playerBumpedBot) {
        if (FeatureManager::Configuration().SoundEffects()) {
            if (auto* sound = SoundEffect::Instance()) sound->Play_OpponentScream();
        } else {
            PlaySfx(SFXAudioType::bumpBotSide);
        }
    }
    StopBumpRoutine();

    // The forward launch speed in the body's own frame. It is chosen here by kind of jump, then
    // divided or replaced below depending on who is jumping.
    float a;
    if (charInteractionStatus == CharInteractionStatus::Boosting) {
        ForceStopBoosting();
        a = 31.0f;
    } else {
        a = isCutTube ? 13.0f : (isGamePlayJump ? 31.0f : 25.0f);
    }

    CharControlUpdatePos();
    if (auto* follower = pathFollower.get()) follower->StopFollow();
    // Checking stays off until the pose routine has finished levelling, so the tube being left
    // cannot catch the racer again. The outer-side collision turned on next lasts until a landing
    // turns it off.
    TubeCollisionCheckingEnabled = false;
    EnableOuterTubeCollision(true);

    if (IsPlayer()) {
        // A player's gameplay jump gets 31 / 2 = 15.5. On a cut tube without player control, 13
        // becomes about 6.7 at race position 0 and between 5.2 and 6.3 at other positions. A bot's
        // gameplay jump gets 31 / 3, about 10.3.
        if (isGamePlayJump)
            a /= 2.0f;
        else
            a /= CurrentRacePos != 0 ? engine::Random::Range(2.05f, 2.5f) : 1.95f;
    } else if (playerBumpedBot) {
        // 1.2 x the player's forward speed in its own body frame.
        CharController* player = bumperChar.get();
        const CharRigidController* playerBody = player ? player->charRigidController.get() : nullptr;
        // This replaces the base speed. The velocity is turned into the player's body frame so
        // that only forward motion counts: at 20 forward the bot leaves at 24, just ahead of the
        // player. Without a player body it gets no forward speed.
        a = playerBody ? 1.2f * playerBody->transform().InverseTransformDirection(player->velocity).z : 0.0f;
    } else {
        a /= isGamePlayJump ? 3.0f : engine::Random::Range(2.05f, 3.0f);
    }

    CharRigidController* body = charRigidController.get();
    if (!body) return;
    // Only x and z of the turned vector are used; the vertical launch is set separately below. The
    // -2 therefore matters only when the body is tilted and part of its down direction becomes
    // horizontal.
    const Vector3 d = body->transform().TransformDirection(Vector3(0.0f, -2.0f, a));
    const auto& wideTube = FeatureManager::Configuration().WideTube;
    const float jumpMultiplier = isGamePlayJump && wideTube ? wideTube.Config().JumpMultiplier : 1.0f;

    // An older pose routine would go on writing the same angles as the new one.
    StopRoutine(jumpAnimationRoutine_.value);
    if (playerBumpedBot) {
        body->JumpFollowPlayer(d.x, 4.0f * jumpMultiplier, d.z);
        jumpAnimationRoutine_.value = StartRoutine(JumpFollowPlayerAnimations());
    } else {
        float x = d.x;
        float z = d.z;
        float vertical;
        if (topPoolTriggered) {
            const GameManager* game = GameManager::Instance();
            const PoolController* pool = game ? game->poolController.get() : nullptr;
            const engine::GameObject* water = pool ? pool->PoolWater.get() : nullptr;
            const Vector3 from = rb ? rb->position() : body->transform().position();
            // With no pool water the direction is zero and the racer goes straight up or down.
            const Vector3 toPool = water ? water->transform().position() - from : Vector3(0.0f);
            const float length = engine::Vec::Magnitude(toPool);
            // The unit vector includes the drop, so the horizontal speed falls below 5 the steeper
            // the way is: an offset of (3, -4, 0) gives x = 3 and z = 0.
            const Vector3 unit = length > 0.0f ? toPool / length : Vector3(0.0f);
            x = 5.0f * unit.x;
            z = 5.0f * unit.z;
            const float vy = rb ? rb->velocity().y : 0.0f;
            // Below a height of 10 the racer is thrown up at 10 to gain room for the dive. From
            // higher up it keeps its present vertical speed, with a fall faster than 30 held to
            // 30.
            vertical = from.y < 10.0f ? 10.0f : std::max(vy, -30.0f);
        } else {
            // A jet stream has its own fixed height, so the height set by the meter counts only
            // for the other gameplay jumps.
            vertical = jetstreamJump ? 12.0f : (isGamePlayJump ? _jumpHeight : 10.0f);
        }
        body->Jump(x, vertical * jumpMultiplier, z);
        jumpAnimationRoutine_.value = StartRoutine(JumpAnimations(isGamePlayJump, topPoolTriggered, isCutTube));
    }
    if (auto* trails = boosterTrails.get(); trails && trails->activeSelf()) trails->SetActive(false);
    if (IsPlayer() && NewVFXManager::NewVFXEnabled())
        if (auto* camera = CameraController::Instance()) camera->SetFlyingFx(isGamePlayJump);
    if (IsPlayer() && !(isFinishJump && NewVFXManager::NewVFXEnabled()))
        FovManger::Animate(isFinishJump ? AnimatedFOVType::FinalJump : AnimatedFOVType::Jump);
}

// ---- pose routines ----

engine::Routine CharController::LevelAfterJump(bool byRecordTime) {
    engine::Transform* container = charRigidContainer.get();
    engine::Transform* follower = FollowerTransform();
    engine::Transform* visual = CharVisualContainer.get();
    if (!container) co_return;
    // The start pose is taken once and each step blends from it, so the result depends on elapsed
    // time alone. Blending as angles takes the short way round: a roll of 350 goes 10 degrees to
    // level, not 350 back.
    const Vector3 start = container->localEulerAngles();
    const float yaw = follower ? follower->localEulerAngles().y : start.y;
    const Cameras::CameraPositionRemoteConfig& camera = RacerRecords::Camera();
    // The configured mode turns at a steady rate over JumpRotationTime, and a time of zero levels
    // at once. The other mode eases over half a second.
    const bool timed = byRecordTime && camera.NewControlEnabled;
    const float rotationTime = camera.JumpRotationTime;
    float elapsed = 0.0f;
    while (true) {
        float factor;
        bool done;
        if (timed) {
            factor = rotationTime > 0.0f ? elapsed / rotationTime : 1.0f;
            done = elapsed >= rotationTime;
        } else {
            factor = SmoothStep01(elapsed / 0.5f);
            done = factor >= 1.0f;
        }
        container->SetLocalEulerAngles(Vector3(Mathf::LerpAngle(start.x, 0.0f, factor),
                                               Mathf::LerpAngle(start.y, yaw, factor),
                                               Mathf::LerpAngle(start.z, 0.0f, factor)));
        if (visual) {
            // The visual blends from its current yaw, not from a stored start, so it gets to zero
            // sooner than the container does.
            const Vector3 e = visual->localEulerAngles();
            visual->SetLocalEulerAngles(Vector3(e.x, Mathf::LerpAngle(e.y, 0.0f, factor), e.z));
        }
        // Tested after the pose is written, so the last write is the finished pose.
        if (done) break;
        co_await engine::WaitForFixedUpdate{};
        elapsed += engine::Time::fixedDeltaTime();
    }
}

// The order is camera, glider or dive animation, levelling, then tube checking. After that a
// gameplay jump hands over flight control and ends, while other jumps go on to tip the body into a
// dive.
engine::Routine CharController::JumpAnimations(bool isGameplayJump, bool topPoolTriggered, bool isCutTube) {
    CharVisualController* visual = charVisualController.get();
    if (isGameplayJump || isCutTube)
        if (CameraController* camera = FollowingCamera()) camera->StartCameraAirFollow();
    if (isGameplayJump) {
        OnGliderStateChange.Raise(true);
        if (visual) visual->CharacterAnimationFall();
    } else if (visual) {
        visual->CharacterAnimationDiveJump(false);
    }
    // The pool jump skips levelling and goes into the dive from the pose it has.
    if (!topPoolTriggered) co_await LevelAfterJump(true);
    TubeCollisionCheckingEnabled = true;

    if (isGameplayJump) {
        InvokeEnableControl();
        if (auto* body = charRigidController.get()) body->StartFlightControl();
        if (!isCutTube) co_await engine::NextFrame{};
        co_return;
    }
    // Dive pose.
    engine::Transform* container = charRigidContainer.get();
    if (!container) co_return;
    const float startPitch = container->localEulerAngles().x;
    float elapsed = 0.0f;
    while (true) {
        const float factor = SmoothStep01(elapsed / 2.0f);
        // Yaw and roll are read afresh every step so that a turn made elsewhere survives; only the
        // pitch belongs to this loop. From level, the pitch passes 40 after one second and reaches
        // 80 after two.
        const Vector3 e = container->localEulerAngles();
        container->SetLocalEulerAngles(Vector3(Mathf::LerpAngle(startPitch, 80.0f, factor), e.y, e.z));
        if (factor >= 1.0f) break;
        co_await engine::WaitForFixedUpdate{};
        elapsed += engine::Time::fixedDeltaTime();
    }
}

// The counterpart of JumpAnimations for a bot knocked off by the player: the half-second levelling
// regardless of configuration, no camera change and no flight control start.
engine::Routine CharController::JumpFollowPlayerAnimations() {
    OnGliderStateChange.Raise(true);
    if (auto* visual = charVisualController.get()) visual->CharacterAnimationFall();
    co_await LevelAfterJump(false);
    InvokeEnableControl();
    TubeCollisionCheckingEnabled = true;
}

// ---- control in the air ----

void CharController::ControlInAir(float rot, float tilt) {
    float rate = 0.0f;
    bool smoothed = false;
    if (const auto* player = PlayerController::Instance(); player && player->inputSettings) {
        rate = player->inputSettings->characterTiltAnimationSpeed;
        smoothed = true;
    }
    // Without the player's input settings the tilt follows at once.
    const float factor = smoothed ? Mathf::Clamp01(rate * engine::Time::deltaTime()) : 1.0f;
    currentTilt += (tilt - currentTilt) * factor;
    if (auto* body = charRigidController.get()) body->AirControl(rot, currentTilt);
}

void CharController::OpenGlider() {
    // The flag makes repeated calls harmless, so a glider is scored once until CharacterLanded
    // clears it.
    if (isGliderOpened) return;
    if (auto* score = ScoreManager::Instance()) score->GliderUsed();
    isGliderOpened = true;
    if (auto* body = charRigidController.get()) body->GliderPhysics();
    if (auto* visual = charVisualController.get()) visual->CharacterAnimationGlider();
}

void CharController::RotateGlider(float xRot) {
    CharRigidController* body = charRigidController.get();
    engine::physics::Rigidbody* rigidbody = body ? body->Rigidbody() : nullptr;
    if (!rigidbody) return;
    const Vector3 e = engine::Quat::ToEuler(rigidbody->rotation());
    // The angle is made signed before clamping: 350 becomes -10 and is held at 0, where a plain
    // clamp would push it to the maximum.
    const float pitch = Mathf::Clamp(Mathf::DeltaAngle(0.0f, e.x + xRot), 0.0f, maxGliderRotation);
    rigidbody->SetRotation(engine::Quat::Euler(pitch, e.y, e.z));
    // The fall speed follows the pitch in proportion, so a quarter of the largest pitch gives a
    // quarter of maxGliderFallSpeed. At either limit the last value stays in force.
    if (pitch > 0.0f && pitch < maxGliderRotation)
        body->ChangeGlideControlGravity(pitch / maxGliderRotation * maxGliderFallSpeed);
}

}  // namespace Controller
