#pragma once

#include <memory>
#include <string>
#include <vector>

#include "course/CourseData.h"
#include "platform/json/Json.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Template.h"

namespace engine::render {
class Material;
}  // namespace engine::render

namespace Trevant::Features::EndlessMode {

// One pattern of the endless course: indices into EndlessModeConfiguration::Tubes, in course order.
// Id is the pattern's position in the list; nothing in the game reads it.
struct EndlessModePattern {
    int Id = 0;
    std::vector<int> Pattern;

    SD_JSON_RECORD(EndlessModePattern, Id, Pattern)
};

// The tuning the designer file and the asset share: the start patterns, the ground plane's height
// under the player, the chaser's distances and the obstacle spacing.
struct EndlessModeTuning {
    int StartPatternsCount = 10;
    float GroundPlaneOffset = -70.0f;
    float ChaserStartDistanceToPlayer = 5.0f;
    float ChaserMinDistanceToPlayer = 1.0f;
    float ChaserMaxDistanceToPlayer = 10.0f;
    float ObstacleMinDistance = 20.0f;
    float ObstacleMaxDistance = 60.0f;
    float ObstacleDistanceDecrease = 5.0f;
};

// The designer asset of endless mode: the course pieces and patterns, the two radii of the
// streaming around the player, the chaser's distances and the obstacle spacing.
struct EndlessModeConfiguration : EndlessModeTuning {
    // x: a piece whose origin lies farther than x from the player is removed; y: patterns are
    // appended until the last piece's origin lies at least y from him.
    engine::Vector2 TubeSpawnDistanceRange{200.0f, 500.0f};
    // x: a bot behind the player farther than x is moved; y: one ahead farther than y.
    engine::Vector2 BotsSpawnDistanceRange{100.0f, 500.0f};
    engine::Template GroundPlane;
    std::shared_ptr<engine::render::Material> TubeMaterial;
    engine::Template StartTube;
    // The cut piece that throws the racers off, and the landing piece 40 ahead and 60 below.
    engine::Template JumpInTube;
    engine::Template JumpOutTube;
    std::vector<engine::Template> Tubes;
    std::vector<EndlessModePattern> Patterns;
};

// The designer file of endless mode (data/modes/EndlessMode.json): the asset with its templates by
// name, the manager's scene fields and the mode's own tube pieces.
struct EndlessModeData : EndlessModeTuning {
    struct Range {
        float x = 0.0f;
        float y = 0.0f;
        engine::Vector2 ToVector() const { return {x, y}; }
        SD_JSON_RECORD(Range, x, y)
    };

    Range TubeSpawnDistanceRange{200.0f, 500.0f};
    Range BotsSpawnDistanceRange{100.0f, 500.0f};
    std::string GroundPlane;
    // Shader name of the tube material; empty keeps the race's tube colour.
    std::string TubeMaterial;
    std::string StartTube;
    std::string JumpInTube;
    std::string JumpOutTube;
    std::vector<std::string> Tubes;
    std::vector<EndlessModePattern> Patterns;

    // The manager's scene fields: the sky (a shader name; empty keeps the scene's), the booster
    // acceleration, the chaser and booster templates and the seconds between boosters.
    std::string skybox;
    std::vector<CourseData::CurveKey> accelerationCurve;
    float maxAcceleration = 0.0f;
    float accelerationDuration = 0.0f;
    std::string chaser;
    std::string booster;
    Range boosterSpawnTimerSeconds{8.0f, 14.0f};
    // The ground plane's width and depth.
    float groundPlaneSize = 2000.0f;

    // The mode's own tube pieces (the jump chunk), registered as templates beside the course's.
    std::vector<CourseData::TubePiece> pieces;

    SD_JSON_RECORD(EndlessModeData, StartPatternsCount, TubeSpawnDistanceRange, BotsSpawnDistanceRange,
                   GroundPlaneOffset, ChaserStartDistanceToPlayer, ChaserMinDistanceToPlayer,
                   ChaserMaxDistanceToPlayer, ObstacleMinDistance, ObstacleMaxDistance, ObstacleDistanceDecrease,
                   GroundPlane, TubeMaterial, StartTube, JumpInTube, JumpOutTube, Tubes, Patterns, skybox,
                   accelerationCurve, maxAcceleration, accelerationDuration, chaser, booster,
                   boosterSpawnTimerSeconds, groundPlaneSize, pieces)

    static constexpr const char* DataFile = "modes/EndlessMode.json";
    static EndlessModeData Load();

    // Registers the mode's own pieces in the world's template registry (a name already there is
    // kept).
    void RegisterPieces() const;
    // The asset with its templates looked up by name (an unknown one is logged and left empty).
    EndlessModeConfiguration MakeConfiguration() const;
    // A template of the world's registry by name; none for an empty name, logged for an unknown one.
    static engine::Template FindTemplate(const std::string& name);
};

}  // namespace Trevant::Features::EndlessMode
