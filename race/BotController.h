#pragma once

#include <memory>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"
#include "race/PlayerProfile.h"
#include "race/SmartBotBehaviorProfile.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Controller {
class BotCharController;
class CharController;
}  // namespace Controller

// The driver of one bot through its racer: its identity and temperament, start slot, control,
// race position, revive after a fall, placement around the player and the freeze visuals. The
// smart-bot variant overrides the virtual operations.
class BotController : public engine::Component {
public:
    using BehaviorProfilePtr = std::shared_ptr<const Trevant::Features::SmartBots::SmartBotBehaviorProfile>;

    // The freeze or whirlpool visual attached to the bot, or none.
    engine::Ref<engine::GameObject> freezeSkinCache;
    // The bot's racer (set on the template).
    engine::Ref<Controller::BotCharController> characterController;
    // Index of the bot in the race roster, set by InitBot.
    int BotIndex = 0;
    // 0-based race position last handed in.
    int RacePosition = 0;
    std::shared_ptr<PlayerProfile> Profile;
    BehaviorProfilePtr BehaviorProfile;
    bool ControlEnabled = false;
    // Start course distance and rotation around the tube (degrees).
    float SpawnOffset = 0.0f;
    float SpawnRotation = 0.0f;
    // Between the race start and the game completion.
    bool StartedRace = false;
    bool FinishedRace = false;
    // Fell and waits for its revive.
    bool TriggeredGameOver = false;
    // A landing ahead of the player is under way.
    bool LandingAheadPlayer = false;

    // The temperament; the object is named after it.
    virtual void SetBehaviorProfile(BehaviorProfilePtr profile);
    const BehaviorProfilePtr& GetBehaviorProfile() const { return BehaviorProfile; }
    virtual void OnRaceStart() { StartedRace = true; }
    virtual void OnGameCompleted() { StartedRace = false; }
    // Start slot: identity of the slot, racer reset, callbacks bound and placed at `offset`.
    virtual void InitBot(int index, float offset, float rotation);
    virtual void DisableControl() { ControlEnabled = false; }
    virtual void EnableControl() { ControlEnabled = true; }
    // Starts the bot's decisions; nothing in the base driver.
    virtual void ActivateBotBehavior() {}
    // Puts the racer at its start slot, starts and lands it.
    virtual void StartBot();
    virtual void CharacterJumped(bool isSuicide, Controller::CharController* killerChar, bool playerBumpedBot,
                                 bool isTrampJump) {
        (void)isSuicide, (void)killerChar, (void)playerBumpedBot, (void)isTrampJump;
    }
    virtual void KilledSomeone(Controller::CharController* deadChar);
    virtual void ImpactCallback() {}
    virtual void LandedCallback() { LandingAheadPlayer = false; }
    virtual void ControlFeedback(float newRot);
    // A fall during the race: frozen, then revived behind the player after the revive delay.
    virtual void GameOverTriggered();
    virtual void Revive();
    virtual void CharacterGorImpact() {}
    virtual void ReviveCharacter(float distance);
    // Stores a changed position and tells the racer.
    virtual void SetRacePosition(int newPos);
    virtual void UpdatePassedDistance(float dist) { (void)dist; }
    virtual void SetDifficultySpeed(float s);
    virtual void SetRaceSpeed(float s);
    // Lifts the racer off the tube to fall back at `pos` (0 or less: 50 ahead of the player).
    virtual void LandAheadPlayer(float pos);
    // Puts the racer back on the course at `pos` at a random roll; not while landing ahead.
    virtual void RepositionBehindPlayer(float pos);

    // Keeps the profile and shows it on the racer's label.
    void SetProfile(std::shared_ptr<PlayerProfile> profile);
    // The racer reached the end of the last tube.
    void ReachedLastTubeEnd() { FinishedRace = true; }
    // Control off and racer frozen; after `reviveDelay` seconds revived, or hidden when the race
    // has stopped meanwhile.
    void ReviveWithDelay(float reviveDelay);
    void Unfreeze();
    void StarFreezing(const engine::Template& freezeSkinObj);
    void StartWhirlpool(const engine::Template& whirlpoolSkinObj, float time);

protected:
    void Awake() override;
    void OnDestroy() override;
    // The player's course distance (0 without a player).
    static float PlayerDistance();

private:
    engine::Routine ReviveAfter(float reviveDelay);
    void AttachFreezeVisual(const engine::Template& visual);
};
