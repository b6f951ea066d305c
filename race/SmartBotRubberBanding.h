#pragma once

#include <array>
#include <vector>

#include "core/SingletonMB.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/runtime/Ref.h"
#include "race/BotController.h"

class PlayerController;
class SmartBotController;
struct RubberBandingSettings;

// One-instance rubber banding of the smart bots: repositions bots left behind, lets bots overtake a
// leading player, sets the bots' race speeds by their gap to the player and, with the fourth
// generation, makes bots jump with the player and limits how many fly at once.
class SmartBotRubberBanding : public SingletonMB<SmartBotRubberBanding> {
public:
    float _lastRepositionTime = 0.0f;
    // Last time a bot led, or the last overtake attempt.
    float _lastTimePlayerNotLeader = 0.0f;
    // Smart bots in the air after a jump.
    std::vector<engine::Ref<SmartBotController>> botsInAir;
    float maxBotCountInAir = 3.0f;
    float minJumpInterval = 3.0f;
    // Game time of the last bot jump.
    float timeSinceLastJump = 0.0f;
    float raceSpeedUpdateInterval = 0.5f;
    engine::anim::AnimationCurve speedByDistanceCurve;
    engine::anim::AnimationCurve speedByDistanceCurveHard;
    bool _smartBotsV4Enabled = false;
    bool _smartBotsV4HardVersion = false;
    BotController::BehaviorProfilePtr nearPlayerBotProfile;
    std::array<engine::Ref<SmartBotController>, 2> botsNearPlayer;
    float _lastRaceSpeedUpdateTime = 0.0f;

    // The curves and the near-player profile of the designer data.
    void Apply(const RubberBandingSettings& settings);
    const engine::anim::AnimationCurve& SpeedByDistanceCurve() const;

    bool IsActive() const { return _isActive; }
    void Activate();
    void Deactivate();
    void UpdateBotsInAir(SmartBotController* bot, bool isJumping);
    // Few enough bots in the air, and the last jump long enough ago.
    bool CanAnotherBotJump() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OvertakePlayerLeader(float now);
    void RepositionBotsLeftBehind(float now);
    void UpdateRaceSpeeds(float now);
    void UpdateRaceSpeedsHard(float now);
    void OnPlayerJumped();
    void Unsubscribe();

    bool _isActive = false;
    // The player whose jumps the bots follow, while subscribed.
    engine::Ref<PlayerController> _jumpSource;
    // Reused buffers of the passes.
    std::vector<std::pair<float, SmartBotController*>> _byGap;
};
