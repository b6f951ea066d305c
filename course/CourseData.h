#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/utils/DataBounds.h"
#include "platform/json/Json.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Template.h"

// Designer data of the course, read from data/course/: the tube-piece templates, the pickup
// templates and the generator's own settings. Templates are registered by name in the world's
// template registry, so the generator and the level mechanics find them as any other template.
namespace engine::render {
class Material;
}  // namespace engine::render

namespace CourseData {

struct Point {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    engine::Vector3 ToVector() const { return {x, y, z}; }

    SD_JSON_RECORD(Point, x, y, z)
};

// One tube piece. `points` is the centre line in the piece's own space; a piece followed forward
// starts at its origin heading +Z, a backward one ends there (its spline runs against the course).
// `kind` picks its meshes: "open" (the half-pipe), "closed" (a full tube), "downward" (a steep
// piece the generators make as Downward) or "cut" (a half-pipe whose end leaves a jump gap).
struct TubePiece {
    std::string name;
    std::string kind = "open";
    std::vector<Point> points;
    bool backward = false;
    // Cross-section radius at every point.
    float radius = 2.5f;
    bool fixedMaterial = false;
    bool isBooster = false;
    bool isBrake = false;
    bool ObstaclesAvailable = true;
    bool isFirstScene = false;
    bool isFinishScene = false;
    bool isCutTube = false;
    bool isCutTubeEnd = false;
    bool isDownwardStartOrEnd = false;
    // Spawn points of the endless generator, in the piece's own space.
    std::vector<Point> spawnPoints;
    // The finish pool at the piece's end, in the piece's own space (finish pieces only).
    std::vector<Point> pool;

    SD_JSON_RECORD(TubePiece, name, kind, points, backward, radius, fixedMaterial, isBooster, isBrake,
                   ObstaclesAvailable, isFirstScene, isFinishScene, isCutTube, isCutTubeEnd, isDownwardStartOrEnd,
                   spawnPoints, pool)
};

// The meshes the level mechanics swap in when they re-type a piece: each brings its own spline.
struct MechanicMesh {
    std::string name;
    std::string kind = "closed";
    std::vector<Point> points;
    float radius = 2.5f;

    SD_JSON_RECORD(MechanicMesh, name, kind, points, radius)
};

// The finish pool's parts, in the pool's own space: the water trigger, the landing plane that
// carries the target rings and their reward icons, and the canvas of the distance counter.
struct PoolLayout {
    Point waterSize{30.0f, 2.0f, 30.0f};
    float landingPlaneHeight = 1.0f;
    float rewardsHeight = 1.0f;
    float distanceCanvasHeight = 8.0f;

    SD_JSON_RECORD(PoolLayout, waterSize, landingPlaneHeight, rewardsHeight, distanceCanvasHeight)
};

struct TubePieces {
    // Sides of every generated cross-section.
    int sides = 16;
    std::vector<TubePiece> pieces;
    std::vector<MechanicMesh> mechanicMeshes;
    PoolLayout poolLayout;

    // The sides a cross-section takes, and the triangles of every piece's and mesh's tube.
    void CheckBounds(Trevant::Common::Utils::DataBounds& bounds) const;

    SD_JSON_RECORD(TubePieces, sides, pieces, mechanicMeshes, poolLayout)
};

// A pickup or course object: a trigger sphere with its scene tag, and the component of its kind
// ("coin", "collectable", "booster", "midAir", "bouncePad", "airBoostRing" or "" for a tag only).
struct Pickup {
    std::string name;
    std::string tag;
    std::string controller;
    // CollectableType of a "collectable".
    int collectableType = 0;
    float radius = 1.0f;
    // Degrees per second of a coin's or collectable's spin.
    float rotationSpeed = 0.0f;
    // A booster: how far ahead of the player it starts, how much slower it rides, its largest roll.
    float spawnDistanceFromPlayer = 0.0f;
    float speedLessFromPlayer = 0.0f;
    float maxAngle = 0.0f;
    // The chest-room key: how far beyond the farthest power-up box it starts when boxes lie ahead.
    float spawnDistanceFromEachother = 0.0f;
    // Physics layer of the pickup's object by name (the bots' sensors look for some), "" for the default.
    std::string layer;

    SD_JSON_RECORD(Pickup, name, tag, controller, collectableType, radius, rotationSpeed, spawnDistanceFromPlayer,
                   speedLessFromPlayer, maxAngle, spawnDistanceFromEachother, layer)
};

struct Pickups {
    std::vector<Pickup> pickups;

    SD_JSON_RECORD(Pickups, pickups)
};

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;

    SD_JSON_RECORD(CurveKey, time, value)
};

// The generator's designer fields, with templates by name.
struct Generator {
    std::string m_FirstTubeObject;
    std::string m_FinishTubeObject;
    std::vector<std::string> m_TubeObjects;
    std::string firstTube;
    std::vector<std::string> tubeObjects;
    std::vector<int> FirstLevelScene;
    std::vector<int> SecondLevelScene;
    std::vector<int> LevelPatterns;
    std::string midAirCollectable;
    std::vector<float> BoosterSpawnTimerSeconds;
    std::string booster;
    std::vector<CurveKey> AccelerationCurve;
    float MaxAcceleration = 0.0f;
    float AccelerationDuration = 0.0f;

    SD_JSON_RECORD(Generator, m_FirstTubeObject, m_FinishTubeObject, m_TubeObjects, firstTube, tubeObjects,
                   FirstLevelScene, SecondLevelScene, LevelPatterns, midAirCollectable, BoosterSpawnTimerSeconds,
                   booster, AccelerationCurve, MaxAcceleration, AccelerationDuration)
};

// The collectable kinds and their templates by name; the coin template of the coin spawner.
struct CollectableEntry {
    int type = 0;
    std::string prefab;

    SD_JSON_RECORD(CollectableEntry, type, prefab)
};

struct Collectables {
    std::vector<CollectableEntry> CollectableData;
    std::string coinPrefab;

    SD_JSON_RECORD(Collectables, CollectableData, coinPrefab)
};

// An obstacle template: "obstacle" (an ObstacleController with a box, blocking `obstaclePos`),
// "jetstream" (a water jet, a trigger only) or "blades" (a rotating rig of moving blades).
struct Obstacle {
    std::string name;
    std::string kind = "obstacle";
    std::string tag = "obstacle";
    // ObstacleController::ObstaclePos.
    int obstaclePos = 1;
    // Roll range of a placed obstacle, degrees.
    std::vector<float> minMaxAngle;
    Point size{1.0f, 1.0f, 1.0f};
    // Blades of a rig and their length.
    int blades = 4;
    float bladeLength = 2.0f;
    // Physics layer of the obstacle's colliders by name (the bots' sensors look for some), "" for the default.
    std::string layer;

    SD_JSON_RECORD(Obstacle, name, kind, tag, obstaclePos, minMaxAngle, size, blades, bladeLength, layer)
};

// The obstacle templates and the obstacle placement's sets, by template name.
struct Obstacles {
    std::vector<Obstacle> obstacles;
    std::vector<std::string> LeftObstacles;
    std::vector<std::string> CenterObstacles;
    std::vector<std::string> RightObstacles;
    std::string JetstreamGO;
    std::vector<std::string> ClosedTubeObstacles;
    // Smallest and largest gap between obstacles, course distance.
    std::vector<float> ObstaclesDeltaDistance;

    SD_JSON_RECORD(Obstacles, obstacles, LeftObstacles, CenterObstacles, RightObstacles, JetstreamGO,
                   ClosedTubeObstacles, ObstaclesDeltaDistance)
};

// The alternative obstacle sets behind the ImprovedObstacles record, with their own templates: a
// wall look and an arrow look of the sides and the centre, and a water jet.
struct ImprovedObstacles {
    std::vector<Obstacle> obstacles;
    std::string jetstreamGO;
    std::vector<std::string> leftObstaclesWall;
    std::vector<std::string> centerObstaclesWall;
    std::vector<std::string> rightObstaclesWall;
    std::vector<std::string> leftObstaclesArrow;
    std::vector<std::string> centerObstaclesArrow;
    std::vector<std::string> rightObstaclesArrow;

    SD_JSON_RECORD(ImprovedObstacles, obstacles, jetstreamGO, leftObstaclesWall, centerObstaclesWall,
                   rightObstaclesWall, leftObstaclesArrow, centerObstaclesArrow, rightObstaclesArrow)
};

// A material asset: its name, shader and main colour (RGBA, 0 to 1).
struct MaterialData {
    std::string name;
    std::string shader = "Standard";
    std::vector<float> color;

    // A new material; without a name none.
    std::shared_ptr<engine::render::Material> Create() const;

    SD_JSON_RECORD(MaterialData, name, shader, color)
};

// The tube colours of the races and the water of the tubes, plain and animated.
struct TubeColors {
    std::vector<MaterialData> TubeMaterials;
    MaterialData WaterMaterial;
    MaterialData WaterAnimatedMaterial;

    SD_JSON_RECORD(TubeColors, TubeMaterials, WaterMaterial, WaterAnimatedMaterial)
};

inline constexpr std::string_view TubePiecesFile = "course/TubePieces.json";
inline constexpr std::string_view PickupsFile = "course/Pickups.json";
inline constexpr std::string_view GeneratorFile = "course/SceneManager.json";
inline constexpr std::string_view CollectablesFile = "course/Collectables.json";
inline constexpr std::string_view ObstaclesFile = "course/Obstacles.json";
inline constexpr std::string_view TubeColorsFile = "course/ColorManager.json";
inline constexpr std::string_view ImprovedObstaclesFile = "course/ImprovedObstacles.json";

// Each reads its file from the bundled data; a missing or broken file is logged and gives the
// record's defaults.
TubePieces LoadTubePieces();
Pickups LoadPickups();
Generator LoadGenerator();
Collectables LoadCollectables();
Obstacles LoadObstacles();
TubeColors LoadTubeColors();
ImprovedObstacles LoadImprovedObstacles();

// Registers a template per piece, mechanic mesh and pickup in the current world's registry.
void RegisterTemplates(const TubePieces& pieces, const Pickups& pickups);
void RegisterTemplates(const Obstacles& obstacles);
void RegisterTemplates(const std::vector<Obstacle>& obstacles);
// Loads the pieces, pickups and obstacles and registers their templates.
void RegisterTemplates();

// The world's template of that name; an unknown name is logged as `owner`'s and gives none, an
// empty name gives none quietly.
engine::Template FindTemplate(const std::string& name, std::string_view owner);
// The templates of the names that are known, in order.
std::vector<engine::Template> FindTemplates(const std::vector<std::string>& names, std::string_view owner);

}  // namespace CourseData
