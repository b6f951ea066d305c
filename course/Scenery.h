#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "course/CourseData.h"
#include "platform/json/Json.h"

class EnvironmentController;

namespace engine::anim {
class AnimatorController;
}  // namespace engine::anim

// Designer data of the worlds' scenery pieces: data/course/Scenery.json names the file of each
// scenery scene's piece (data/course/scenery/), read when the scene is built: its fog, its props (blocks, spectators, carousels, suns, scrolling water, the finish
// glow, coin and landing targets), which look of the location each belongs to and the groups runtime batching combines.
// A piece sits at its end of the course, so its props are laid out in the space of the first
// piece (start) or of the finish piece (finish).
namespace Scenery {

struct Fog {
    bool useFogRuntime = false;
    bool fogEnabled = false;
    bool fogEnabledForNewLocation = false;
    std::vector<float> fogColor;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;

    SD_JSON_RECORD(Fog, useFogRuntime, fogEnabled, fogEnabledForNewLocation, fogColor, fogStart, fogEnd)
};

// A score ring of a concentric target, in the target's space: its `radius` is in units of the
// target's x scale; each of `labels` is where a floating label shows its score.
struct Ring {
    int priority = 0;
    CourseData::Point position;
    float radius = 1.0f;
    int score = 1;
    std::vector<CourseData::Point> labels;

    SD_JSON_RECORD(Ring, priority, position, radius, score, labels)
};

// One prop. `kind`: "block" (a static box), "audience" (a row of `count` dancing spectators,
// `spacing` apart), "carousel" (a hub turning at `speed` with `count` capsules at `radius`),
// "sun" (turning at `speed`), "scrollingTexture" (its own texture running at `speed`),
// "textureScroll" (its material's texture running at `speed`, `speedY`), "finishGlow" (brightens
// over `range`, near and far), "coinTarget" (a coin turning at `speed` in a trigger of `radius`,
// worth `amount` coins) or "concentricTarget" (a landing board with its `rings`, their labels
// showing while the camera is within `hideDistance`). `look` is "" for both looks of the location,
// "old" or "new"; a block naming a `batch` joins that group.
struct Prop {
    std::string name;
    std::string kind = "block";
    std::string look;
    std::string batch;
    CourseData::Point position;
    CourseData::Point rotation;
    CourseData::Point scale{1.0f, 1.0f, 1.0f};
    CourseData::MaterialData material;
    int count = 1;
    CourseData::Point spacing;
    float radius = 0.0f;
    float speed = 0.0f;
    float speedY = 0.0f;
    std::vector<float> range;
    int amount = 0;
    float hideDistance = 0.0f;
    std::vector<Ring> rings;

    SD_JSON_RECORD(Prop, name, kind, look, batch, position, rotation, scale, material, count, spacing, radius, speed,
                   speedY, range, amount, hideDistance, rings)
};

// A collider of the new look (on only with that look and its record's switch).
struct Collider {
    CourseData::Point position;
    CourseData::Point size{1.0f, 1.0f, 1.0f};

    SD_JSON_RECORD(Collider, position, size)
};

struct Piece {
    std::string scene;
    Fog fog;
    std::vector<Prop> props;
    std::vector<Collider> newLookColliders;

    SD_JSON_RECORD(Piece, scene, fog, props, newLookColliders)
};

// Where a scene's piece is kept, a file of the data folder.
struct PieceFile {
    std::string scene;
    std::string file;

    SD_JSON_RECORD(PieceFile, scene, file)
};

struct Data {
    // The spectators' animator, a file of the data folder.
    std::string audienceAnimator = "course/AudienceAnimator.json";
    std::vector<PieceFile> pieces;

    // The piece file of that scene, none when there is none.
    const PieceFile* Find(std::string_view scene) const;

    SD_JSON_RECORD(Data, audienceAnimator, pieces)
};

inline constexpr std::string_view DataFile = "course/Scenery.json";

// A missing or broken file is logged and gives no pieces.
Data Load();
// One piece; a missing or broken file is logged and gives an empty piece.
Piece LoadPiece(const PieceFile& file);
// The spectators' animator of the data; none (logged) when its file is missing or broken.
std::shared_ptr<const engine::anim::AnimatorController> LoadAudienceAnimator(const Data& data);

// The scenery piece of a scene, made as a root of the scene being built: its first child
// "Content" holds the props, with the old and new looks under it; the piece's component comes
// last, so it finds the batching groups. Without a record it is a bare piece.
EnvironmentController& Build(const Piece* piece, std::string_view objectName, bool isStart,
                             const std::shared_ptr<const engine::anim::AnimatorController>& audience);

}  // namespace Scenery
