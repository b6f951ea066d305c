#pragma once

#include "course/TubeType.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineTypes.h"

#include <memory>

namespace engine::render {
class Material;
}  // namespace engine::render

// One tube piece of the course. Its colliders that racers touch are tagged "tube" and lie on child
// objects of the piece. Generators chain pieces exit to entry; the level mechanics re-type some of
// them before they are placed.
class TubeSceneController : public engine::Component {
public:
    // Position of the first piece of every course.
    static constexpr engine::Vector3 FirstPiecePosition{0.0f, 0.0f, -5.78f};
    // The gap of a cut: the outro piece starts this far ahead of the intro's exit and this far below.
    static constexpr float CutGapForward = 40.0f;
    static constexpr float CutGapDrop = 60.0f;
    // Texture tiling along the tube.
    static constexpr float TubeTiling = 5.0f;
    // Spline precision when the game-core record sets none.
    static constexpr double DefaultSplinePrecision = 0.95;

    // ---- template fields ----
    // The race's tube colour is not applied.
    bool fixedMaterial = false;
    // Speed locked and boosted while on the piece.
    bool isBooster = false;
    // Speed locked and slowed while on the piece.
    bool isBrake = false;
    bool ObstaclesAvailable = false;
    // The centre line the racers follow.
    engine::Ref<engine::spline::Spline> splineComputer;
    // The direction in which racers travel along the spline.
    engine::spline::Direction followDirection = engine::spline::Direction::Forward;
    engine::Ref<engine::render::MeshRenderer> meshRenderer;
    // Alternatives of the other types; each may be missing.
    engine::Ref<engine::render::MeshRenderer> closedTubeMeshRenderer;
    engine::Ref<engine::render::MeshRenderer> downwardTubeMeshRenderer;
    engine::Ref<engine::render::MeshRenderer> cutTubeMeshRenderer;
    bool isFirstScene = false;
    bool isFinishScene = false;
    // The intro piece of a cut: the jump gap starts at its end.
    bool isCutTube = false;
    // The outro piece of a cut.
    bool isCutTubeEnd = false;
    // First or last piece of a downward section.
    bool isDownwardStartOrEnd = false;
    // The generators make the piece as Downward.
    bool isDownwardTubeType = false;
    // Parent of the spawn points of the endless generator.
    engine::Ref<engine::Transform> SpawnPoints;

    // ---- run-time values ----
    // Set by Initialize.
    ::TubeType TubeType = ::TubeType::Normal;
    // World units along the spline, measured by Initialize.
    float Length = 0.0f;

    bool IsBooster() const { return isBooster; }
    bool IsBrake() const { return isBrake; }

    // Sets the type and measures Length as the full length of the spline (0 without one).
    void Initialize(::TubeType type);

    // Dresses the piece (tube material, tiling, spline precision, meshes), then places it.
    void SetPosition(int index, const TubeSceneController* previous, const engine::Vector3& offset);
    // Places the piece after `previous` (index 0: at the course start). Only the heading of the
    // previous exit is inherited; a cut outro piece moves across the gap.
    void SetPositionOnly(int index, const TubeSceneController* previous, const engine::Vector3& offset);

    // The renderer of the current type; null for a missing one.
    engine::render::MeshRenderer* GetMeshRenderer() const;
    // Shows the mesh of the current type in place of the open mesh.
    void SetActiveMesh();
    // Scales the generated meshes' cross-sections by the wide-tube record and rebuilds them.
    void BuildMesh();

    // Entry and exit in world space; a backward piece is entered at its spline's last point.
    engine::Vector3 GetFirstPointPosition() const;
    engine::Quaternion GetFirstPointRotation() const;
    engine::Vector3 GetFirstPointDirection() const;
    engine::Vector3 GetLastPointPosition() const;
    engine::Quaternion GetLastPointRotation() const;
    engine::Vector3 GetLastPointDirection() const;

    // On the current type's renderer; with updateScale the tiling along the tube is set.
    void SetMaterial(std::shared_ptr<engine::render::Material> material, bool updateScale);

    // Re-typing by the level mechanics, before the piece is placed.
    void SetupClosedTube(engine::GameObject& closedMesh);
    void SetupDownwardTube(engine::GameObject& mesh, const engine::Vector3& localPosition,
                           const engine::Vector3& localEulerAngles, bool booster, bool downwardStartOrEnd);
    void SetupCutTube(engine::GameObject& mesh, bool isIntroCutTube, const engine::Vector3& localPosition,
                      const engine::Vector3& localEulerAngles);
    // Puts the two entrance rings of a closed tube at its entry and exit.
    void SetupClosedTubeEntrances();

private:
    bool IsBackward() const { return followDirection == engine::spline::Direction::Backward; }
    // Moves a re-typing mesh under the open mesh's parent and makes its spline the piece's.
    void TakeSplineOf(engine::GameObject& mesh, const engine::Vector3& localPosition,
                      const engine::Vector3& localEulerAngles);
    static void SetTiling(engine::render::Material& material);
};
