#pragma once

#include <memory>
#include <string_view>

#include "core/SingletonMB.h"
#include "platform/json/Json.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/WorldLocal.h"
#include "racers/PlayerInputSettings.h"

class CameraController;
class PowerUpSharkController;
class PlayerProfile;
namespace Controller {
class CharController;
class PlayerCharController;
}  // namespace Controller
namespace engine::anim {
class Animator;
}
namespace engine::physics {
class BoxCollider;
}

// The player glue's designer values, read from data/racers/PlayerController.json.
struct PlayerControllerSettings {
    static constexpr std::string_view DataFile = "racers/PlayerController.json";

    // Degrees of steering for a drag across the whole screen width.
    float Sensitivity = 90.0f;
    // The racer's default speed.
    float Speed = 10.0f;
    // Gain and smoothing rate of the return to the middle of the tube.
    float ControlBringToCenterSpeed = 2.0f;
    float ControlBringToCenterReaction = 5.0f;

    SD_JSON_RECORD(PlayerControllerSettings, Sensitivity, Speed, ControlBringToCenterSpeed,
                   ControlBringToCenterReaction)

    static PlayerControllerSettings Load();
};

// One-instance glue of the player: steering from finger drags, the return to the middle of the
// tube when the finger lifts, shark mode, the race position and the player's events, the
// bookkeeping of jumps and landings, the finish, the fall and the revive.
class PlayerController : public SingletonMB<PlayerController> {
public:
    // Automatic revive: seconds before touch returns.
    static constexpr float NewReviveDelay = 2.0f;
    // A revive beyond this course distance puts the player back by RevivePullBack.
    static constexpr float ReviveThreshold = 100.0f;
    static constexpr float RevivePullBack = 10.0f;
    static constexpr float CoinToasterHeight = 0.6f;
    // The global race from which the mid-race ad break may show.
    static constexpr int MidLevelInterstitialFromRace = 3;

    // ---- template references and tuning ----
    engine::Ref<Controller::PlayerCharController> characterController;
    float Sensitivity = 90.0f;
    float Speed = 10.0f;
    std::shared_ptr<const PlayerInputSettings> inputSettings;
    // Vertical offset of the racer's visual container on a fall.
    float humanoidDeathPosOffset = -0.8f;
    float ControlBringToCenterSpeed = 2.0f;
    float ControlBringToCenterReaction = 5.0f;
    engine::Ref<CameraController> cameraController;
    engine::Vector3 colliderSize{1.0f};
    float sharkModeStartTime = 0.0f;
    bool isSharkPowerUp = false;
    // Limit of the return-to-middle turn rate, degrees per second.
    float maxDeltaRot = 400.0f;
    float charJumpedTime = 0.0f;
    float charFloatingTime = 0.0f;
    float airControlMultiplier = 0.0f;
    bool controlEnabled = false;
    bool isNewControlEnabled = false;
    bool isFinishedLineReached = false;
    bool hasShownInterstitialMidLevel = false;
    // Speed boost after a perfect landing, seconds.
    float m_PerfectLandingBoostDuration = 0.75f;
    // The racer's contact box; ten times wider and longer in shark mode.
    engine::Ref<engine::physics::BoxCollider> playerCollider;
    engine::Ref<engine::GameObject> m_sharkVisuals;
    // Racers knocked off while in shark mode.
    int killsWhileShark = 0;
    bool isGhost = false;
    bool isOnWave = false;
    bool isFinishedWithCollider = false;
    engine::Ref<engine::GameObject> m_sharkVisualsPowerUp;
    // Where the shark power-up's copy of the character rides.
    engine::Ref<engine::Transform> m_sharkCharAnchor;
    // The running shark power-up; set by that power-up.
    engine::Ref<PowerUpSharkController> m_sharkPowerUpController;
    engine::Ref<engine::anim::Animator> m_sharkVisualsPowerUpAnimator;
    engine::Ref<engine::GameObject> m_sharkV2FXObject;
    // Screen pixels per degree of steering.
    engine::Vector2 screenK{1.0f};
    // 0-based; -1 until the first ranking.
    int CurrentRacePosition = -1;

    engine::Event<> Jumped;
    engine::Event<> Boosted;
    // Raised only while the racer is on the tube.
    engine::Event<int> OnRacePositionChanged;
    // After a gameplay jump, landed on a tube: seconds in the air.
    static inline engine::WorldLocal<engine::Event<float>> OnLanding;
    engine::Event<> OnPerfectLanding;

    void Apply(const PlayerControllerSettings& settings);

    bool SharkModeEnabled() const;
    void SharkModeEnabled(bool enabled);
    std::shared_ptr<PlayerProfile> Profile() const;

    // ---- race flow ----
    void InitPlayer();
    void StartPlayer(float playerOffset);
    void EnableControl() { controlEnabled = true; }
    void DisableControl() { controlEnabled = false; }
    bool IsControlEnabled() const { return controlEnabled; }
    // Dresses the player's model with the profile's floatie and glider.
    void SetTransports();
    void SetRacePosition(int newRacePosition);
    void SetRaceSpeed(float s);
    void ReviveCharacter(float distance, bool isNewRevive);
    void GameOver(bool isFloor);
    void ReachedLastTubeEnd();
    void TriggeredFinishCollider();

    // ---- touch ----
    void ControlPlayer(engine::Vector2 deltaPos);
    void TouchDown(engine::Vector2 ignored);
    void TouchUp(engine::Vector2 ignored);

    // ---- shark mode ----
    void ActivateSharkMode(bool isPowerUp);
    void StopSharkMode();
    void DisableSharkPowerUp();
    void EnableSharkVisuals();

    // ---- the racer's reports ----
    void CharacterJumped(bool isSuicide, Controller::CharController* killerChar, bool playerBumpedBot,
                         bool isTrampJump);
    void CharacterLanded(bool showNotification, bool landedOnTube);
    void KilledSomeone(Controller::CharController* deadChar);
    void ImpactCallback();
    void FinishJump();
    void CoinCollect(int count);
    // The glider pickup in the air: collected towards the body, then the glider opens.
    void MidAirCollectableTriggered(engine::GameObject* go);
    // A key hanging beside the course: collected towards the body.
    void KeyCollectableTriggered(engine::GameObject* go);
    void PoolCollectableHit(engine::GameObject* go);
    // The player's racer started a boost.
    void Boost();
    // The player's racer landed perfectly: a short boost in the next frame.
    void PerfectLand();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Controller::CharController* Racer() const;
    bool RacerOnTube() const;
    // One pull of the racer towards the middle; `s` is the smoothed steering angle.
    void PullToMiddle(float& s, bool always);
    void StopBringToCenter();
    void StartSharkMode();
    // StopSharkMode without stopping the routine (the routine's own end).
    void EndSharkMode();
    void RestoreCollider();
    // The racer's character model, when it has one; hidden while the racer is a shark.
    engine::GameObject* HumanoidModel() const;
    void ShowHumanoid(bool shown);
    void PlaySharkPowerUpExitAnimation();
    void PlaySharkV2FX();
    engine::Routine BringToCenterRoutine();
    engine::Routine SharkModeRoutine();
    engine::Routine PerfectLandRoutine();
    // Every frame until the break has shown: opens the ad break between half and four fifths of
    // the course.
    engine::Routine MidLevelInterstitialRoutine();

    engine::PerInstance<engine::RoutineHandle> sharkRoutine_;
    engine::PerInstance<engine::RoutineHandle> bringToCenterRoutine_;
    engine::PerInstance<engine::RoutineHandle> midLevelInterstitialRoutine_;
};
