#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/audio/SFXAudioType.h"
#include "course/CourseData.h"
#include "platform/json/Json.h"
#include "platform/runtime/Template.h"

// The configuration assets of the level mechanics. Each is a record with the asset defaults;
// data/course/LevelMechanics.json carries the values in use. Templates are named and looked up in
// the world's registry when the mechanics are set up.

// Local placement of a made path mesh inside its piece.
struct PathTransformInfo {
    CourseData::Point Position;
    CourseData::Point EulerAngles;

    SD_JSON_RECORD(PathTransformInfo, Position, EulerAngles)
};

// Integer run lengths are drawn from [SequenceLengthMix, SequenceLengthMax).
struct ClosedTubeLevelMechanicConfiguration {
    float StartSpawnOffset = 100.0f;
    float SpawnDistanceMin = 100.0f;
    float SpawnDistanceMax = 200.0f;
    int SequenceLengthMix = 1;
    int SequenceLengthMax = 3;

    SD_JSON_RECORD(ClosedTubeLevelMechanicConfiguration, StartSpawnOffset, SpawnDistanceMin, SpawnDistanceMax,
                   SequenceLengthMix, SequenceLengthMax)
};

struct DownwardTubeLevelMechanicConfiguration {
    float StartSpawnOffset = 100.0f;
    float SpawnDistanceMin = 100.0f;
    float SpawnDistanceMax = 200.0f;
    int SequenceLengthMix = 1;
    int SequenceLengthMax = 3;
    // Start (0), middle (1) and end (2) meshes.
    std::vector<PathTransformInfo> PathTransformsInfo;

    SD_JSON_RECORD(DownwardTubeLevelMechanicConfiguration, StartSpawnOffset, SpawnDistanceMin, SpawnDistanceMax,
                   SequenceLengthMix, SequenceLengthMax, PathTransformsInfo)
};

struct CutTubeLevelMechanicConfiguration {
    float StartSpawnOffset = 100.0f;
    float SpawnDistanceMin = 200.0f;
    float SpawnDistanceMax = 300.0f;
    // No cut piece within this length of the planned course end.
    float FinishSpawnOffset = 100.0f;
    PathTransformInfo IntroPathTransform;
    PathTransformInfo OutroPathTransform;
    bool DisablePlayerControl = false;

    SD_JSON_RECORD(CutTubeLevelMechanicConfiguration, StartSpawnOffset, SpawnDistanceMin, SpawnDistanceMax,
                   FinishSpawnOffset, IntroPathTransform, OutroPathTransform, DisablePlayerControl)
};

// Which tube end points stay in the shortcut search (0: none filtered).
enum class ShortcutDetectionMode : int { ShortcutFromTurns = 1, ShortcutAvoidingTurns = 2 };

struct NearTubeShortcutConfiguration {
    ShortcutDetectionMode shortcutDetectionMode = static_cast<ShortcutDetectionMode>(0);
    bool excludeLastShortcut = false;
    float findTurnPointThresholdAngle = 45.0f;
    // Both bounds exclusive; with these defaults no pair qualifies.
    float findShortcutsMinDistanceThreshold = 10.0f;
    float findShortcutsMaxDistanceThreshold = 10.0f;
    float findShortcutsRotationThreshold = 30.0f;

    SD_JSON_RECORD(NearTubeShortcutConfiguration, shortcutDetectionMode, excludeLastShortcut,
                   findTurnPointThresholdAngle, findShortcutsMinDistanceThreshold, findShortcutsMaxDistanceThreshold,
                   findShortcutsRotationThreshold)
};

struct NearTubeSpawnConfiguration {
    bool objectLookAtNextObject = false;
    float distanceBetweenObjects = 25.0f;
    float yOffset = 5.0f;
    CourseData::Point spawnPositionOffset{3.0f, 3.0f, 3.0f};
    CourseData::Point spawnRotationOffset{3.0f, 3.0f, 3.0f};

    SD_JSON_RECORD(NearTubeSpawnConfiguration, objectLookAtNextObject, distanceBetweenObjects, yOffset,
                   spawnPositionOffset, spawnRotationOffset)
};

// The objects laid along shortcuts by the ring and bounce-pad mechanics, and the boost they give.
struct AirBoosterConfiguration {
    bool _showDebugLogs = false;
    NearTubeShortcutConfiguration nearTubeShortcutConfiguration;
    NearTubeSpawnConfiguration nearTubeSpawnConfiguration;
    // Template name of the laid object.
    std::string _objectToSpawnPrefab;
    float _boostDuration = 0.0f;
    float _boostYForce = 0.0f;
    SFXAudioType _boosterPickUpSFX = SFXAudioType::startBoost;

    bool ShowDebugLogs() const { return _showDebugLogs; }
    float BoostDuration() const { return _boostDuration; }
    float BoostYForce() const { return _boostYForce; }
    SFXAudioType BoosterPickUpSFX() const { return _boosterPickUpSFX; }
    // Looked up when the mechanic is set up.
    engine::Template ObjectToSpawnPrefab;

    SD_JSON_RECORD(AirBoosterConfiguration, _showDebugLogs, nearTubeShortcutConfiguration,
                   nearTubeSpawnConfiguration, _objectToSpawnPrefab, _boostDuration, _boostYForce,
                   _boosterPickUpSFX)
};

struct MovingObstacleConfiguration {
    bool _showDebugLogs = false;
    std::vector<std::string> _objectToSpawnPrefab;
    // An obstacle becomes a moving one when a draw from 0 to 10 is at most this.
    int _spawnChance = 5;
    // Turns per 10 seconds of a blade rig.
    float _rotationSpeed = 1.0f;
    // Sign of the last rotation handed out; lives as long as the asset.
    int direction = 1;

    std::vector<engine::Template> ObjectToSpawnPrefabs;

    bool ShowDebugLogs() const { return _showDebugLogs; }
    int SpawnChance() const { return _spawnChance; }
    float RotationSpeed() const { return _rotationSpeed; }
    // One template drawn uniformly; empty when the list is.
    engine::Template GetObstaclePrefab() const;
    // Flips the sign and returns it: -1, +1, -1, ...
    int GetRotationDirection() {
        direction = -direction;
        return direction;
    }

    SD_JSON_RECORD(MovingObstacleConfiguration, _showDebugLogs, _objectToSpawnPrefab, _spawnChance, _rotationSpeed)
};

using AirBoosterConfigPtr = std::shared_ptr<const AirBoosterConfiguration>;

// Designer data of the level-mechanics pass: the level list, the mechanics and their passes in
// processing order, each mechanic's configuration and templates.
struct LevelMechanicsData {
    struct Entry {
        int type = 0;
        int ProcessingType = 1;

        SD_JSON_RECORD(Entry, type, ProcessingType)
    };

    std::vector<int> LevelMechanics;
    std::vector<Entry> entries;
    ClosedTubeLevelMechanicConfiguration closed;
    std::string closedTubePrefab;
    DownwardTubeLevelMechanicConfiguration downward;
    std::string downwardTubePrefabStart;
    std::string downwardTubePrefabMiddle;
    std::string downwardTubePrefabEnd;
    CutTubeLevelMechanicConfiguration cut;
    std::string introPath;
    std::string outroPath;
    AirBoosterConfiguration bouncePad;
    AirBoosterConfiguration bouncePadMixed;
    AirBoosterConfiguration bouncePadLongerLevels;
    AirBoosterConfiguration airBoostRing;
    AirBoosterConfiguration airBoostRingLongerLevels;
    MovingObstacleConfiguration movingObstacle;

    SD_JSON_RECORD(LevelMechanicsData, LevelMechanics, entries, closed, closedTubePrefab, downward,
                   downwardTubePrefabStart, downwardTubePrefabMiddle, downwardTubePrefabEnd, cut, introPath,
                   outroPath, bouncePad, bouncePadMixed, bouncePadLongerLevels, airBoostRing,
                   airBoostRingLongerLevels, movingObstacle)
};

inline constexpr std::string_view LevelMechanicsFile = "course/LevelMechanics.json";
LevelMechanicsData LoadLevelMechanicsData();
