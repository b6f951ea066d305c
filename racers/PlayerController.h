#pragma once

#include <memory>

#include "core/SingletonMB.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "racers/PlayerInputSettings.h"

namespace Controller {
class CharController;
class PlayerCharController;
}  // namespace Controller

// One-instance glue of the player: its racer, its race position, its fall, jump and finish
// handlers. Touch steering, shark mode and transports come with the player glue.
class PlayerController : public SingletonMB<PlayerController> {
public:
    // Automatic revive: seconds before touch returns.
    static constexpr float NewReviveDelay = 2.0f;
    // A revive beyond this course distance puts the player back by RevivePullBack.
    static constexpr float ReviveThreshold = 100.0f;
    static constexpr float RevivePullBack = 10.0f;

    // The player's racer (set on the template).
    engine::Ref<Controller::PlayerCharController> characterController;
    std::shared_ptr<const PlayerInputSettings> inputSettings;
    // Speed boost after a perfect landing, seconds.
    float m_PerfectLandingBoostDuration = 0.75f;

    engine::Event<> Boosted;
    engine::Event<> OnPerfectLanding;
    engine::Event<> Jumped;
    engine::Event<int> OnRacePositionChanged;
    // Racers knocked off while in shark mode.
    int killsWhileShark = 0;
    // 0-based.
    int CurrentRacePosition = 0;
    bool IsControlEnabled() const { return _controlEnabled; }

    // The player's racer started a boost.
    void Boost() { Boosted.Raise(); }
    // The player's racer landed perfectly: a short boost in the next frame.
    void PerfectLand();

    // Resets the racer before a race and binds its fall, jump, control and finish handlers.
    void InitPlayer();
    // Control on, camera on the player, the racer placed at course distance `offset` on the first
    // tube and started.
    void StartPlayer(float offset);
    void DisableControl() { _controlEnabled = false; }
    void EnableControl() { _controlEnabled = true; }
    // A changed position raises OnRacePositionChange; while the racer is on the tube the racer and
    // OnRacePositionChanged hear of it too.
    void SetRacePosition(int position);
    void SetRaceSpeed(float speed);
    // Revives the racer at `distance`, pulled back a little beyond the first stretch.
    void ReviveCharacter(float distance, bool isNewRevive);
    // Shark mode once the player is on the tube; comes with the player glue.
    void ActivateSharkMode(bool isPowerUp) { (void)isPowerUp; }
    // The selected floatie and glider models; comes with the transports.
    void SetTransports() {}

    // The fall: the automatic revive, or the revive screen.
    void GameOver(bool isFloor);
    // Once per race while the race runs.
    void ReachedLastTubeEnd();
    void TriggeredFinishCollider();

private:
    void OnJumped(bool isSuicide);
    void ReportFinish(bool withTrigger);
    engine::Routine NewReviveLaterRoutine();
    engine::Routine PerfectLandRoutine();

    bool _controlEnabled = false;
    bool _finishReported = false;
    engine::RoutineHandle _newReviveRoutine;
};
