#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/WorldLocal.h"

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
// listeners but raised by no part of the game. Handlers last as long as the world.
class EventBus {
public:
    EventBus() = delete;

    using Racer = Controller::CharController*;

    static inline engine::WorldLocal<engine::Event<>> OnWorldWideLeaderboardShow;
    static inline engine::WorldLocal<engine::Event<bool>> OnGetEnvironmentPopUpValue;
    static inline engine::WorldLocal<engine::Event<>> OnHideCollectButton;
    static inline engine::WorldLocal<engine::Event<engine::Transform*>> OnElementReachedEnd;
    static inline engine::WorldLocal<engine::Event<>> OnVictoryScreenShow;
    static inline engine::WorldLocal<engine::Event<>> OnStartButton;
    static inline engine::WorldLocal<engine::Event<>> OnRaceStart;
    static inline engine::WorldLocal<engine::Event<>> OnCountDownStart;
    // Seconds left.
    static inline engine::WorldLocal<engine::Event<int>> OnCountDown;
    static inline engine::WorldLocal<engine::Event<>> OnCountDownFinish;
    // The player racer's kill count, the victim.
    static inline engine::WorldLocal<engine::Event<int, Racer>> OnPlayerKill;
    // The bot's kill count, the killer bot, the victim.
    static inline engine::WorldLocal<engine::Event<int, Racer, Racer>> OnCharacterKill;
    static inline engine::WorldLocal<engine::Event<>> OnGameCompleted;
    static inline engine::WorldLocal<engine::Event<>> OnFinishJumpStart;
    static inline engine::WorldLocal<engine::Event<>> OnLandedPoolDirectly;
    static inline engine::WorldLocal<engine::Event<Racer>> OnFinishJumpStart_CharController;
    // The player's finish position.
    static inline engine::WorldLocal<engine::Event<int>> OnFinishPosition;
    static inline engine::WorldLocal<engine::Event<>> OnMainMenuShow;
    static inline engine::WorldLocal<engine::Event<>> OnRewardCollected;
    static inline engine::WorldLocal<engine::Event<>> OnBoosterPick;
    static inline engine::WorldLocal<engine::Event<>> OnWallHit;
    static inline engine::WorldLocal<engine::Event<>> OnRestartLevel;
    static inline engine::WorldLocal<engine::Event<>> OnBackButtonClicked;
    // The racer, its old status, its new status.
    static inline engine::WorldLocal<engine::Event<Racer, Controller::CharacterStatus, Controller::CharacterStatus>>
        OnCharacterStatusChange;
    // Old, new.
    static inline engine::WorldLocal<
        engine::Event<Controller::CharInteractionStatus, Controller::CharInteractionStatus>>
        OnCharInteractionStatusChange;
    static inline engine::WorldLocal<engine::Event<>> OnDie;
    static inline engine::WorldLocal<engine::Event<>> OnReviveRVShow;
    static inline engine::WorldLocal<engine::Event<>> OnRevive;
    // Old position, new position.
    static inline engine::WorldLocal<engine::Event<int, int>> OnRacePositionChange;
    // How the bumped racer was hit.
    static inline engine::WorldLocal<engine::Event<Controller::CharInteractionStatus>> OnBump;
    static inline engine::WorldLocal<engine::Event<>> OnReadyToRace;
    static inline engine::WorldLocal<engine::Event<>> OnWallAvoid;
    static inline engine::WorldLocal<engine::Event<>> OnHitSprinkler;
    static inline engine::WorldLocal<engine::Event<>> OnPlayerHitSprinkler;
    static inline engine::WorldLocal<engine::Event<>> OnLanded;
    static inline engine::WorldLocal<engine::Event<>> OnEnterPool;
    // The new race number.
    static inline engine::WorldLocal<engine::Event<int>> OnLevelNumberChanged;
    // The new skin.
    static inline engine::WorldLocal<engine::Event<engine::GameObject*>> OnCharacterInstantiate;
    static inline engine::WorldLocal<engine::Event<>> OnDefaultGliderTaken;
    static inline engine::WorldLocal<engine::Event<UpgradeButton*>> OnUpgradeSucces;
    static inline engine::WorldLocal<engine::Event<>> OnDisableStandartFreeButton;
    static inline engine::WorldLocal<engine::Event<>> OnMoneyEarned;
    static inline engine::WorldLocal<engine::Event<>> OnTrasnportShopOpen;
    static inline engine::WorldLocal<engine::Event<>> OnTrasnportShopClose;
    static inline engine::WorldLocal<engine::Event<>> OnSharkBoostSucces;
    static inline engine::WorldLocal<engine::Event<>> OnTimeout;
    static inline engine::WorldLocal<engine::Event<float>> OnTimeRemain;
    static inline engine::WorldLocal<engine::Event<>> PlayerQualifiedEvent;
    static inline engine::WorldLocal<engine::Event<>> OnLevelGenerated;
    // True when the settings popup is enabled, false when disabled.
    static inline engine::WorldLocal<engine::Event<bool>> OnSettingPanelEnabled;
    static inline engine::WorldLocal<engine::Event<>> OnNextLevel;
    static inline engine::WorldLocal<engine::Event<>> OnEnvironmentLoad;
    static inline engine::WorldLocal<engine::Event<>> OnSceneLoad;
    static inline engine::WorldLocal<engine::Event<>> OnMainMenu;
    static inline engine::WorldLocal<engine::Event<>> OnEndlessJump;
    static inline engine::WorldLocal<engine::Event<>> OnJurassicRacePlay;
    static inline engine::WorldLocal<engine::Event<>> OnWeeklyEventStarCollected;
    // True when the added environment is the start scenery.
    static inline engine::WorldLocal<engine::Event<bool>> EnvironmentAdded;
};
