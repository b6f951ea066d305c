#pragma once

#include <array>
#include <limits>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "core/prefs/PlayerPrefsFloat.h"
#include "course/ILevelGenerator.h"
#include "course/ILevelSettingProvider.h"
#include "course/IPathFallowListener.h"
#include "course/LevelSetting.h"
#include "modes/endless/EndlessModeConfiguration.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"
#include "platform/system/DateTime.h"

class BoosterController;
class CourseFloor;
class PathFollower;
class TubeSceneController;
namespace engine {
class GameObject;
namespace render {
class Material;
}  // namespace render
}  // namespace engine

namespace Trevant::Features::EndlessMode {

class PlayerChaser;

// Endless mode: the second course generator of the game and the run played on it. While the
// level mode is Endless the level manager uses it as its generator, settings provider and
// follower registry. It streams the course around the player: pieces far behind him are removed
// from the front of the chain and whole patterns are appended ahead of him, with a jump chunk at
// regular course intervals, obstacles at a spacing that shrinks along the run and rows of coins.
// Course distances keep counting from the start of the run through RemovedDistance. The run has
// timers for boosters, power-up boxes and gems, a chaser behind the player, no finish, a distance
// score with a stored best and a weekly window.
class EndlessModeManager : public SingletonMB<EndlessModeManager>,
                           public ILevelGenerator,
                           public ILevelSettingProvider,
                           public IPathFallowListener {
public:
    static constexpr const char* JumpFSName = "endless_game_jump";
    static constexpr const char* BestScoreKey = "EndlessMode_BestScore";
    // A piece whose origin lies more than this above or below the player is removed.
    static constexpr float RemovalHeight = 15.0f;
    // Course distance of the first obstacles and range of the first coin row.
    static constexpr float FirstObstacleDistance = 100.0f;
    static constexpr float FirstCoinRowMin = 100.0f;
    static constexpr float FirstCoinRowMax = 200.0f;
    static constexpr int FirstCoinRowCount = 3;
    static constexpr float CoinGap = 10.0f;
    // Coin rows come every CoinsSpawnDistanceInterval plus this; a row holds 3 or 6 coins.
    static constexpr float CoinRowExtraGap = 60.0f;
    static constexpr int ShortCoinRow = 3;
    static constexpr int LongCoinRow = 6;
    // The jump-out piece lies this far ahead along the jump-in exit and this far below it.
    static constexpr float JumpOutForward = 40.0f;
    static constexpr float JumpOutDrop = 60.0f;
    // A spawn point's coin sits this much above it.
    static constexpr float SpawnPointCoinLift = 0.5f;
    // Seconds of the wait before the course is handed to the race flow.
    static constexpr float GenerationSettleSeconds = 0.12f;
    // Clean-up radii around the player: a booster behind him, a power-up box either way.
    static constexpr float BoosterCleanUpDistance = 25.0f;
    static constexpr float PowerUpCleanUpDistance = 50.0f;
    // Far bots come back just behind the player with this chance, else ahead of him.
    static constexpr float BotBehindChance = 0.3f;
    static constexpr float BotBehindMin = -30.0f;
    static constexpr float BotBehindMax = -10.0f;
    static constexpr float BotAheadMin = 50.0f;
    static constexpr float BotAheadMax = 100.0f;
    // Delay of the jump interstitial after a jump from a cut piece.
    static constexpr float JumpFSDelay = 1.5f;
    // Shown and leaderboard scores are course distances divided by this.
    static constexpr float ScoreScale = 3.0f;

    // ---- scene fields ----
    EndlessModeConfiguration _configuration;
    std::shared_ptr<engine::render::Material> _skybox;
    engine::anim::AnimationCurve _accelerationCurve;
    float _maxAcceleration = 0.0f;
    float _accelerationDuration = 0.0f;
    engine::Template _chaserPrefab;
    engine::Template _boosterPrefab;
    engine::Vector2 _boosterSpawnTimerSeconds{0.0f, 0.0f};
    // The race's game-over floor, lowered under each piece the run streams (the next course laid
    // out places it again); none leaves the floor alone.
    engine::Ref<CourseFloor> gameOverFloor;

    // Fills the scene fields from the designer file (the mode's pieces are registered first).
    void Apply(const EndlessModeData& data);

    // Summed length of the pieces removed from the front of the chain in this run; every course
    // distance counts on top of it while the mode is Endless.
    float RemovedDistance = 0.0f;

    const EndlessModeConfiguration& Configuration() const { return _configuration; }
    const std::vector<engine::Ref<PathFollower>>& PathFollowers() const { return _followers; }

    // ---- contracts ----
    const std::list<engine::Ref<TubeSceneController>>& Tubes() const override { return _tubes; }
    // The endless course keeps no piece list.
    const std::vector<int>& CurrentScene() const override { return _noScene; }
    // The largest float: no share of it is ever passed, no finish ever reached.
    float SpawnedSceneLength() const override { return std::numeric_limits<float>::max(); }
    void OnRaceStart(int raceNum) override;
    void Generate() override;
    void Clear() override;
    engine::Transform* Transform() const override { return nullptr; }
    TubeSceneController* StartingTube() const override { return _startingTube.get(); }
    TubeSceneController* FinishTube() const override { return nullptr; }
    const ::LevelSetting& LevelSetting() const override { return _levelSetting; }
    void AddFollower(PathFollower* follower) override;
    void RemoveFollower(PathFollower* follower) override;
    void StopFollowers();

    // ---- course ----
    // (spacing, spacing): the obstacle placement's gaps while the mode is Endless; zero before the
    // first course is generated.
    std::array<float, 2> GetObstacleSpawnDistance() const { return {_obstacleSpawnDistance, _obstacleSpawnDistance}; }
    float GetTubesLength() const;
    const EndlessModePattern* GetNextPattern();
    // Makes a piece under the manager, initialised as a normal piece; none, logged, without one.
    TubeSceneController* GenerateTube(const engine::Template& piece);
    void TrySpawnJumpTube();
    void SpawnCoins();
    void ReduceObstacleSpawnDistance();
    void MoveGroundPlane();
    void DeleteTubes();
    int PatternIndex() const { return _patternIndex; }
    float LastCoinsSpawnDistance() const { return _lastCoinsSpawnDistance; }
    float LastJumpChunkSpawnDistance() const { return _lastJumpChunkSpawnDistance; }
    engine::GameObject* GroundPlane() const { return _groundPlane.get(); }

    // ---- run ----
    void StartEndlessRace();
    // "GO!".
    void OnRaceStarted();
    void FinishEndlessRace();
    void TriggerJumpFS(float delay);
    bool IsPlaying() const { return _isPlaying; }
    PlayerChaser* Chaser() const { return _playerChaser.get(); }
    const std::vector<engine::Ref<BoosterController>>& Boosters() const { return _boosters; }

    // ---- score ----
    // The player's course distance.
    float CurrentScore() const;
    float BestScore() const { return _bestScore.Value(); }
    void SaveBestScore();
    static int GetScoreScaled(float score);
    // "{0:N0} ft" under the locale "us", else "{0:N0} m"; the number is not converted.
    static std::string FormatScore(float score);
    static std::string FormatScaledScore(float score) { return FormatScore(score / ScoreScale); }
    std::string GetBestScoreFormatted() const { return FormatScaledScore(BestScore()); }

    // ---- schedule ----
    const std::string& EventStartDateCron() const;
    engine::system::DateTime EventStartDate() const;
    engine::system::DateTime EventEndDate() const;
    bool IsEventAvailable() const;

protected:
    void Awake() override;
    void Update() override;

private:
    // Appends a piece after the last one (zero offset, the mode's material).
    TubeSceneController* AppendTube(const engine::Template& piece);
    // Appends the pieces of the next pattern; false when none could be made.
    bool AppendPattern();
    // Removes passed pieces from the front of the chain around the player at `p`.
    void RemovePassedTubes(const engine::Vector3& p);
    void CleanUpBoosters(const engine::Vector3& p);
    void CleanUpPowerUps(const engine::Vector3& p);
    void MoveFarBots(const engine::Vector3& p);
    // Keeps the race's game-over floor below the chain.
    void LowerGameOverFloor();
    void StopTimers();
    engine::Routine GenerateRoutine();
    engine::Routine BoosterTimer();
    engine::Routine GemTimer();
    engine::Routine JumpFSRoutine(float delay);

    ::LevelSetting _levelSetting;
    std::list<engine::Ref<TubeSceneController>> _tubes;
    std::vector<int> _noScene;
    engine::Ref<TubeSceneController> _startingTube;
    std::vector<engine::Ref<PathFollower>> _followers;
    int _patternIndex = -1;
    float _obstacleSpawnDistance = 0.0f;
    float _lastCoinsSpawnDistance = 0.0f;
    float _lastJumpChunkSpawnDistance = 0.0f;
    engine::Ref<engine::GameObject> _groundPlane;

    bool _isPlaying = false;
    PlayerPrefsVars::PlayerPrefsFloat _bestScore{BestScoreKey, 0.0f, false};
    std::vector<engine::Ref<BoosterController>> _boosters;
    engine::Ref<PlayerChaser> _playerChaser;
    engine::Ref<engine::GameObject> _playerChaserObject;
    float _lastJumpTime = 0.0f;

    engine::PerInstance<engine::RoutineHandle> _generateRoutine;
    engine::PerInstance<engine::RoutineHandle> _boosterTimer;
    engine::PerInstance<engine::RoutineHandle> _gemTimer;
    bool _powerUpTimerStarted = false;
    engine::PerInstance<engine::Subscription> _raceStart;
};

}  // namespace Trevant::Features::EndlessMode
