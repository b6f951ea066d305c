#pragma once

#include <memory>
#include <string>

#include "core/SingletonMB.h"
#include "core/utils/SceneLoader.h"
#include "course/PoolController.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/WorldLocal.h"
#include "race/GameEndReason.h"

namespace Controller {
class CharController;
}  // namespace Controller
namespace Haptic {
class HapticManager;
enum class HapticEvent : int;
}  // namespace Haptic
class PathFollower;
class BotController;

// One-instance conductor of the race flow: prepares a race, lays out its start grid once the
// course and its world are ready, answers the play button, starts the race at "GO!", handles the
// player's fall and the revive requests, ends, aborts or leaves the race, restarts the level and
// loads the main menu. Every wait is a routine or tween on simulated time.
class GameManager : public SingletonMB<GameManager> {
public:
    static constexpr const char* StartBoostSharkToolTipKey = "StartBoostSharkToolTipValidated";
    // Start grid: the first course distance of the last slot, and the gap between slots.
    static constexpr float GridStartOffset = 8.0f;
    static constexpr float GridSlotGap = 10.0f;
    // Bots of a level mode without its own count.
    static constexpr int DefaultBotCount = 15;
    // First-launch race: seconds before the pre-run screen opens.
    static constexpr float FirstLaunchDelay = 1.0f;

    // From "GO!" (and again after a revive) until the player's fall, the landing in the finish
    // pool, an abort or leaving the race; crossing the finish line does not clear it. Racer
    // physics, input and ranking run only while it is set.
    static inline engine::WorldLocal<bool> GameStarted{false};

    // ---- designer fields ----
    // Scene of the neutral main menu.
    std::string _mainMenuScene;
    engine::Ref<Haptic::HapticManager> _hapticManager;
    engine::Ref<engine::GameObject> _directionalLight;
    // The revive button revives at once and no game-start analytics are sent.
    bool isDevMode = false;

    // The finish pool of the current course; it registers itself here.
    engine::Ref<PoolController> poolController;
    // Set once the play path has put the player into the first tube; touch input is read only
    // while it is set.
    bool GameInitialized = false;
    // The shark start boost was won for the coming race; used at "GO!".
    bool hasSharkStartBoost = false;
    // The shark start boost was used in this race.
    bool SharkUsed = false;
    // Raised at the end of the race intro.
    engine::Event<> OnGameStarted;
    // Whole percent of the course the player had passed at the last fall.
    int GameOverPercent = 0;
    // How the last race ended.
    ::GameEndReason GameEndReason = ::GameEndReason::None;
    bool IsBotCountForced = false;
    int ForceBotCount = 0;

    // The vibration service of the race (may be absent).
    Haptic::HapticManager* HapticManager() const { return _hapticManager.get(); }
    engine::GameObject* DirectionalLight() const { return _directionalLight.get(); }
    // Plays the event's vibration through the haptic manager, when there is one.
    void ApplyHaptic(Haptic::HapticEvent e) const;

    // ---- race preparation ----
    void InitRace(bool generateLevel);
    // The generator placed the finish piece: load the world scenery.
    void AllTubesAreLoaded();
    // The world scenery is in place.
    void WorldEnvironmentsReady();
    void StartGameIntro();
    int GetBotsCountForCurrentRace() const;
    // 1-based start slot of the player among totalPlayersCount slots.
    int GetPlayerPositionForCurrentRace(int totalPlayersCount) const;
    // The player's course distance on the first tube for start slot p of b + 1 slots.
    static float GetPlayerStartOffset(int botCount, int playerSlot);
    // First course distance past the whole start grid.
    float GetTotalPlayersStartOffset() const;
    void SpawnObstacles(float startingPosition, bool force);

    // ---- play ----
    void GameStartBtn();
    void GameStartWithBoostBtn(const std::string& placement);
    void StartWithBoostVideoCallback(bool success);
    void EnableSharkMode();
    void PlayFromNeutralMainMenu();
    void InitializeGameWithStartButton();
    // "GO!".
    void StartGame();

    // ---- fall and revive ----
    void PreGameOver();
    void GameOver();
    void ReviveRequested();
    void ReviveVideoCallback(bool success);
    void DoRevive();
    void DontRevive();
    // The automatic revive: the race is restored without the revive screen; touch returns with
    // NewReviveLater.
    void NewRevive();
    void NewReviveLater();

    // ---- end of the race ----
    void RaceFinished(bool isRaceFinishedWithTrigger);
    void EnteredPool();
    void GameCompleted();
    void GameAborted();
    void OnExitFromFailureClick();
    void OnEndlessReplayClick();
    void TrackGameEndWithFailure();
    void InterstitialCompleteCallback();

    // ---- restart and main menu ----
    // Builds the level again; the play path then runs by itself after the intro.
    void GenerateAndPlay();
    void GenerateAndPlayAndUnloadMainMenu();
    // Deletes the bots and clears the course.
    void RemoveExistingLevel();
    void OpenMenu();
    void LoadNeutralMainMenu();
    void LoadDefaultMainMenu();
    void OnMainMenuLoaded();
    void MainMenuEnvironmentsReady();
    void UnloadMainMenu();

    // ---- dressing the player ----
    void SetPlayerSkin(bool isInitialization);
    void SetPlayerFloatie(bool isInitialization);
    void SetPlayerGlider(bool isInitialization);

    // ---- queries ----
    // The bots ahead of the follower by more than 1, nearest first; at most `count`.
    std::vector<BotController*> FindAvailableEnemies(int count, const PathFollower& follower) const;
    // 100 once the racer finished; else its course distance over the placed course length.
    float GetPlayerProgressPercent(const Controller::CharController& racer) const;
    static std::string GetOrdinalPostfix(int n);

    void EnableTouch();
    void DisableTouch();
    // The rubber banding of the race's bots on or off: the smart bots' when their feature is on,
    // else the older one.
    void StartRubberBanding();
    void StopRubberBanding();

    bool ComingFromHomeButton() const { return _comingFromHomeButton; }

protected:
    void Start() override;

private:
    engine::Routine FirstLaunchRoutine();
    engine::Routine RestartLevelRoutine(bool comingFromHomeButton);
    engine::Routine LoadNeutralMainMenuRoutine();
    void OpenNewReviveScreen();
    void PlayClosure();
    void ShowPlayerObject(bool show) const;

    std::unique_ptr<Trevant::Common::Utils::SceneLoader> _mainMenuSceneLoader;
    bool _comingFromHomeButton = false;
    engine::RoutineHandle _restartRoutine;
    engine::RoutineHandle _mainMenuRoutine;
};
