#pragma once

#include <list>
#include <optional>
#include <vector>

#include "core/SingletonMB.h"
#include "course/BoosterController.h"
#include "course/CourseData.h"
#include "course/CustomLevels.h"
#include "course/ILevelGenerator.h"
#include "course/ILevelSettingProvider.h"
#include "course/IPathFallowListener.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"

class PathFollower;
class SlidesBatchingParent;

namespace Marquel {

// The course generator of the normal and jurassic races, with its boost settings and follower
// registry. Generate builds the whole chain of tube pieces in one call: a first piece, middle
// pieces from a prepared preset, the stored course, the first- and second-race lists or the tube
// patterns, and the finish piece once the course is long enough. During the race it spawns
// boosters, power-up boxes and the race gem ahead of the player.
class SceneManager : public SingletonMB<SceneManager>,
                     public ILevelSettingProvider,
                     public ILevelGenerator,
                     public IPathFallowListener {
public:
    // Obstacles start past the start grid, but never before this course distance; a grid this
    // long or longer has them start a little beyond it.
    static constexpr float MinObstacleStart = 180.0f;
    static constexpr float LongGridLength = 155.0f;
    static constexpr float ObstacleGridMargin = 25.0f;
    // Where the glider pickup hangs off the exit of the piece before its pattern, left or right.
    static constexpr engine::Vector3 MidAirLeftOffset{30.0f, -10.0f, -30.0f};
    static constexpr engine::Vector3 MidAirRightOffset{-30.0f, -10.0f, -30.0f};
    // Only the course's second mid-air slot gets the glider pickup.
    static constexpr int MidAirSlotWithPickup = 2;
    // The name of the pattern piece that longer levels replace by the last one.
    static constexpr const char* HardSnakeName = "Tube snake hard";

    // ---- designer fields ----
    engine::Template m_FirstTubeObject;
    engine::Template m_FinishTubeObject;
    // The pattern set: middle pieces by tube-piece index.
    std::vector<engine::Template> m_TubeObjects;
    // First piece and middle pieces of prepared courses (levels record on).
    engine::Template firstTube;
    std::vector<engine::Template> tubeObjects;
    std::vector<int> FirstLevelScene;
    std::vector<int> SecondLevelScene;
    std::vector<int> LevelPatterns;
    engine::Template midAirCollectable;
    // Seconds between booster spawns, both ends included.
    float BoosterSpawnTimerSeconds[2] = {0.0f, 0.0f};
    engine::Template booster;
    engine::anim::AnimationCurve AccelerationCurve;
    float MaxAcceleration = 0.0f;
    float AccelerationDuration = 0.0f;

    // Fills the designer fields from the record; template names are looked up in the world's
    // registry (an unknown one is logged and left empty).
    void Apply(const CourseData::Generator& data);

    // ---- contracts ----
    const ::LevelSetting& LevelSetting() const override { return _levelSetting; }
    const std::list<engine::Ref<TubeSceneController>>& Tubes() const override { return _tubes; }
    const std::vector<int>& CurrentScene() const override { return _currentScene; }
    float SpawnedSceneLength() const override { return _spawnedSceneLength; }
    void OnRaceStart(int raceNum) override;
    void Generate() override;
    void Clear() override;
    engine::Transform* Transform() const override { return &transform(); }
    TubeSceneController* StartingTube() const override { return _startingTube.get(); }
    TubeSceneController* FinishTube() const override { return _finishTube.get(); }
    void AddFollower(PathFollower* follower) override;
    void RemoveFollower(PathFollower* follower) override;

    // ---- other operations ----
    // A hand-made course applies when the custom-levels set holds one for the career race.
    bool UseCustomLevel() const { return GetCurrentCustomLevelData() != nullptr; }
    const CustomLevels::CustomLevelData* GetCurrentCustomLevelData() const;
    void GenerateCustomLevel(const CustomLevels::CustomLevelData& levelData);
    void GenerateCustomLevelCollectables(const std::vector<CustomLevels::SpawnedCollectablePatternData>& patterns);
    // The hand-made courses kept when the generator was created (none while the feature is off).
    std::optional<CustomLevels::CustomLevelsSet> CustomLevelsSet;
    CustomLevels::LevelElementsRepository LevelElements;
    bool HasCustomCollectables = false;
    bool CanSpawnPowerUps() const;
    void TrySpawnStaticPowerUps();
    void TrySpawnDynamicPowerUps();
    void StopSpawningPowerUps();
    void SpawnGem();
    void StopSpawningGem();
    void StopFollowers();
    void CleanBoosters();
    void DeleteTubes();
    void LoadFirstTube();
    void GenerateTube(const engine::Template& piece);
    void SpawnTube();
    int TubePatterns(int tubeIndex);
    int NewTubePattern(int tubeIndex);
    void SpawnMidAir(bool isLeft, const TubeSceneController* lastNode);
    void LoadSceneByIndex(int index);
    // A random index of the pattern set's varied pieces.
    int RandomTube() const;

    // ---- state ----
    // The batching groups of the built pieces (on this object; added when the scene has none).
    engine::Ref<SlidesBatchingParent> SlideBatch;
    bool IsGemSpawned = false;
    bool isSpawningBoxes = false;
    const std::vector<engine::Ref<BoosterController>>& Boosters() const { return _boosters; }
    const std::vector<engine::Ref<PathFollower>>& PathFollowers() const { return _followers; }
    bool IsNewPreparedScene() const { return _isNewPreparedScene; }
    bool GeneratesNewScene() const { return _generateNewScene; }
    int MidAirCollectableSpawnTries() const { return _midAirCollectableSpawnTries; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FirstTubeLoaded(TubeSceneController& tube);
    // Makes a piece under the generator, initialised for its kind; none, logged, without one.
    TubeSceneController* MakePiece(const engine::Template& piece);
    void LoadCustomLevels();
    void MiddleTubeLoaded(TubeSceneController& tube, bool isFinish);
    void AllTubesLoaded();
    bool PreparedLevelsOn() const;
    const std::vector<engine::Template>& TemplatesInUse() const;
    engine::Routine BoosterRoutine();
    engine::Routine PowerUpBoxRoutine();
    engine::Routine GemRoutine();

    ::LevelSetting _levelSetting;
    std::list<engine::Ref<TubeSceneController>> _tubes;
    std::vector<int> _currentScene;
    float _spawnedSceneLength = 0.0f;
    bool _generateNewScene = false;
    bool _isNewPreparedScene = false;
    int _currentPatternIndex = 0;
    int _currentPatternSpawnedAmount = 0;
    std::vector<int> _currentLevelPatterns;
    int _midAirCollectableSpawnTries = 0;
    std::vector<engine::Ref<BoosterController>> _boosters;
    std::vector<engine::Ref<PathFollower>> _followers;
    engine::Ref<TubeSceneController> _startingTube;
    engine::Ref<TubeSceneController> _finishTube;
    engine::PerInstance<engine::RoutineHandle> _boosterRoutine;
    engine::PerInstance<engine::RoutineHandle> _boxRoutine;
    engine::PerInstance<engine::RoutineHandle> _gemRoutine;
    engine::PerInstance<engine::Subscription> _countDownStart;
    engine::PerInstance<engine::Subscription> _raceStart;
    engine::PerInstance<engine::Subscription> _gameCompleted;
};

}  // namespace Marquel
