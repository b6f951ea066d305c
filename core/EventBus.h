#pragma once

#include "platform/runtime/Event.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Controller {
class CharController;
enum class CharacterStatus : int;
enum class CharInteractionStatus : int;
}  // namespace Controller

class UpgradeButton;

// The game's global notification board: named callback slots and nothing else. Raisers invoke a
// slot, listeners add and remove handlers; handlers run in the order added and an empty slot does
// nothing. Main thread only. Slots are in declaration order; ten of them are declared for
// listeners but raised by no part of the game.
class EventBus {
public:
    EventBus() = delete;

    using Racer = Controller::CharController*;

    static inline engine::Event<> OnWorldWideLeaderboardShow;
    static inline engine::Event<bool> OnGetEnvironmentPopUpValue;
    static inline engine::Event<> OnHideCollectButton;
    static inline engine::Event<engine::Transform*> OnElementReachedEnd;
    static inline engine::Event<> OnVictoryScreenShow;
    static inline engine::Event<> OnStartButton;
    static inline engine::Event<> OnRaceStart;
    static inline engine::Event<> OnCountDownStart;
    // Seconds left.
    static inline engine::Event<int> OnCountDown;
    static inline engine::Event<> OnCountDownFinish;
    // The player racer's kill count, the victim.
    static inline engine::Event<int, Racer> OnPlayerKill;
    // The bot's kill count, the killer bot, the victim.
    static inline engine::Event<int, Racer, Racer> OnCharacterKill;
    static inline engine::Event<> OnGameCompleted;
    static inline engine::Event<> OnFinishJumpStart;
    static inline engine::Event<> OnLandedPoolDirectly;
    static inline engine::Event<Racer> OnFinishJumpStart_CharController;
    // The player's finish position.
    static inline engine::Event<int> OnFinishPosition;
    static inline engine::Event<> OnMainMenuShow;
    static inline engine::Event<> OnRewardCollected;
    static inline engine::Event<> OnBoosterPick;
    static inline engine::Event<> OnWallHit;
    static inline engine::Event<> OnRestartLevel;
    static inline engine::Event<> OnBackButtonClicked;
    // The racer, its old status, its new status.
    static inline engine::Event<Racer, Controller::CharacterStatus, Controller::CharacterStatus>
        OnCharacterStatusChange;
    // Old, new.
    static inline engine::Event<Controller::CharInteractionStatus, Controller::CharInteractionStatus>
        OnCharInteractionStatusChange;
    static inline engine::Event<> OnDie;
    static inline engine::Event<> OnReviveRVShow;
    static inline engine::Event<> OnRevive;
    // Old position, new position.
    static inline engine::Event<int, int> OnRacePositionChange;
    // How the bumped racer was hit.
    static inline engine::Event<Controller::CharInteractionStatus> OnBump;
    static inline engine::Event<> OnReadyToRace;
    static inline engine::Event<> OnWallAvoid;
    static inline engine::Event<> OnHitSprinkler;
    static inline engine::Event<> OnPlayerHitSprinkler;
    static inline engine::Event<> OnLanded;
    static inline engine::Event<> OnEnterPool;
    // The new race number.
    static inline engine::Event<int> OnLevelNumberChanged;
    // The new skin.
    static inline engine::Event<engine::GameObject*> OnCharacterInstantiate;
    static inline engine::Event<> OnDefaultGliderTaken;
    static inline engine::Event<UpgradeButton*> OnUpgradeSucces;
    static inline engine::Event<> OnDisableStandartFreeButton;
    static inline engine::Event<> OnMoneyEarned;
    static inline engine::Event<> OnTrasnportShopOpen;
    static inline engine::Event<> OnTrasnportShopClose;
    static inline engine::Event<> OnSharkBoostSucces;
    static inline engine::Event<> OnTimeout;
    static inline engine::Event<float> OnTimeRemain;
    static inline engine::Event<> PlayerQualifiedEvent;
    static inline engine::Event<> OnLevelGenerated;
    // True when the settings popup is enabled, false when disabled.
    static inline engine::Event<bool> OnSettingPanelEnabled;
    static inline engine::Event<> OnNextLevel;
    static inline engine::Event<> OnEnvironmentLoad;
    static inline engine::Event<> OnSceneLoad;
    static inline engine::Event<> OnMainMenu;
    static inline engine::Event<> OnEndlessJump;
    static inline engine::Event<> OnJurassicRacePlay;
    static inline engine::Event<> OnWeeklyEventStarCollected;
    // True when the added environment is the start scenery.
    static inline engine::Event<bool> EnvironmentAdded;
};
