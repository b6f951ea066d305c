/*
 * Gives a course piece its type, spline, place and meshes. The Setup functions swap in another
 * mesh and, for downward and cut pieces, another spline; they have to run before SetPosition,
 * which places the piece, rebuilds its splines there and then generates the meshes. Pieces chain
 * through the entry and exit getters: SetPositionOnly reads the previous piece's exit, so that
 * piece must already be in place with its spline rebuilt. TubeType selects the renderer that the
 * later steps work on, which is why each Setup function sets it first.
 */
#include "course/TubeSceneController.h"

#include "core/RemoteConfigsManager.h"
#include "core/features/FeatureManager.h"
#include "course/ColorManager.h"
#include "platform/render/Material.h"
#include "platform/runtime/Transform.h"
#include "platform/spline/MeshGenerator.h"
#include "platform/spline/PathGenerator.h"

using engine::Quaternion;
using engine::Vector3;
using engine::render::MeshRenderer;

namespace {

const Quaternion kYaw180 = engine::Quat::AngleAxis(180.0f, engine::Vec::up);

}  // namespace

void TubeSceneController::Initialize(::TubeType type) {
    TubeType = type;
    engine::spline::Spline* spline = splineComputer.get();
    Length = spline ? static_cast<float>(spline->length()) : 0.0f;
}

// ---- entry and exit ----

Vector3 TubeSceneController::GetFirstPointPosition() const {
    const engine::spline::Spline* spline = splineComputer.get();
    if (!spline || spline->pointCount() == 0) return transform().position();
    // A backward piece with four points is entered at point 3 and left at point 0.
    return spline->GetPointPosition(IsBackward() ? spline->pointCount() - 1 : 0);
}

Vector3 TubeSceneController::GetLastPointPosition() const {
    const engine::spline::Spline* spline = splineComputer.get();
    if (!spline || spline->pointCount() == 0) return transform().position();
    return spline->GetPointPosition(IsBackward() ? 0 : spline->pointCount() - 1);
}

Quaternion TubeSceneController::GetFirstPointRotation() const {
    const engine::spline::Spline* spline = splineComputer.get();
    if (!spline) return transform().rotation();
    // Multiplying the half turn on the right applies it in the spline's own frame, so forward is
    // reversed while the sample's up axis is kept.
    return IsBackward() ? spline->Evaluate(1.0).rotation() * kYaw180 : spline->Evaluate(0.0).rotation();
}

Quaternion TubeSceneController::GetLastPointRotation() const {
    const engine::spline::Spline* spline = splineComputer.get();
    if (!spline) return transform().rotation();
    return IsBackward() ? spline->Evaluate(0.0).rotation() * kYaw180 : spline->Evaluate(1.0).rotation();
}

Vector3 TubeSceneController::GetFirstPointDirection() const {
    const engine::spline::Spline* spline = splineComputer.get();
    if (!spline) return transform().forward();
    return IsBackward() ? -spline->Evaluate(1.0).forward : spline->Evaluate(0.0).forward;
}

Vector3 TubeSceneController::GetLastPointDirection() const {
    const engine::spline::Spline* spline = splineComputer.get();
    if (!spline) return transform().forward();
    return IsBackward() ? -spline->Evaluate(0.0).forward : spline->Evaluate(1.0).forward;
}

// ---- placement ----

void TubeSceneController::SetPositionOnly(int index, const TubeSceneController* previous, const Vector3& offset) {
    // The first piece ignores both previous and offset.
    if (index == 0) {
        transform().SetPositionAndRotation(FirstPiecePosition, engine::Quat::identity);
        return;
    }
    if (!previous) return;
    Vector3 position = previous->GetLastPointPosition() + offset;
    // Only the outro of a cut crosses the gap; the intro joins on like any other piece. With an
    // exit at (0, 0, 100) facing +z and no offset, the outro lands at (0, -60, 140).
    if (TubeType == ::TubeType::Cut && !isCutTube)
        position += previous->GetLastPointDirection() * CutGapForward + Vector3(0.0f, -CutGapDrop, 0.0f);
    // Only the heading carries over: pitch and roll at the previous exit are dropped.
    Quaternion heading = previous->GetLastPointRotation();
    // With x and z cleared the quaternion can only turn about the vertical axis, but it is no
    // longer of unit length, hence the Normalize below.
    heading.x = 0.0f;
    heading.z = 0.0f;
    transform().SetPositionAndRotation(position, engine::Quat::Normalize(heading));
}

void TubeSceneController::SetPosition(int index, const TubeSceneController* previous, const Vector3& offset) {
    if (MeshRenderer* renderer = GetMeshRenderer()) {
        // A piece with fixedMaterial keeps its own material but still gets the tiling. That is
        // written to the shared material, so it shows on everything wearing it.
        if (!fixedMaterial)
            if (auto* colors = ColorManager::Instance(); colors && colors->TubeMaterial)
                renderer->SetSharedMaterial(colors->TubeMaterial);
        if (auto material = renderer->sharedMaterial()) SetTiling(*material);
    }

    // The piece has to be in place before the rebuild below: with auto update switched off again,
    // a later move would need another rebuild for the exit points to be right.
    SetPositionOnly(index, previous, offset);

    double precision = DefaultSplinePrecision;
    if (auto* remote = RemoteConfigs::RemoteConfigsManager::Instance())
        if (const auto& core = remote->GameCoreRemoteConfig; core && core->SplineTubePrecisionEnabled)
            precision = core->SplineTubePrecision;
    // Built once at its place; the splines do not follow the piece while the race runs.
    for (engine::spline::Spline* spline : GetComponentsInChildren<engine::spline::Spline>(true)) {
        spline->SetPrecision(precision);
        spline->SetAutoUpdate(true);
        spline->Rebuild();
        spline->SetAutoUpdate(false);
    }

    // The splines are rebuilt by now, so the meshes and the rings of a closed tube are made from
    // current points.
    SetActiveMesh();
    BuildMesh();
}

// ---- meshes and materials ----

MeshRenderer* TubeSceneController::GetMeshRenderer() const {
    switch (TubeType) {
        case ::TubeType::Normal: return meshRenderer.get();
        case ::TubeType::Closed: return closedTubeMeshRenderer.get();
        case ::TubeType::Downward: return downwardTubeMeshRenderer.get();
        case ::TubeType::Cut: return cutTubeMeshRenderer.get();
    }
    return nullptr;
}

void TubeSceneController::SetActiveMesh() {
    auto show = [](const engine::Ref<MeshRenderer>& renderer, bool active) {
        if (MeshRenderer* r = renderer.get()) r->gameObject().SetActive(active);
    };
    // The open mesh is hidden for every type but Normal, even when the alternative renderer is
    // missing and nothing takes its place.
    const bool open = TubeType == ::TubeType::Normal;
    show(meshRenderer, open);
    switch (TubeType) {
        case ::TubeType::Normal: show(closedTubeMeshRenderer, false); break;
        case ::TubeType::Closed: show(closedTubeMeshRenderer, true); break;
        case ::TubeType::Downward: show(downwardTubeMeshRenderer, true); break;
        case ::TubeType::Cut: show(cutTubeMeshRenderer, true); break;
    }
}

void TubeSceneController::BuildMesh() {
    // Read from the record whether or not the wide tubes are switched on.
    const auto& wide = FeatureManager::Configuration().WideTube.Config();
    for (engine::spline::MeshGenerator* mesh : GetComponentsInChildren<engine::spline::MeshGenerator>(true)) {
        // The factor is applied to the present size, so each further call scales again: size 2
        // with a multiplier of 1.5 becomes 3, then 4.5.
        mesh->SetSize(mesh->size() * wide.TubeWidthMultiplier);
        // Only path generators have their height scaled; other generators change in size alone.
        if (dynamic_cast<engine::spline::PathGenerator*>(mesh))
            mesh->SetHeight(mesh->height() * wide.TubeHeightMultiplier);
        mesh->Rebuild();
    }
    // The rings are placed from the spline's ends, not from the generated mesh, so they need the
    // piece placed and its spline rebuilt.
    if (TubeType == ::TubeType::Closed) SetupClosedTubeEntrances();
}

void TubeSceneController::SetTiling(engine::render::Material& material) {
    engine::Vector2 tiling = material.mainTextureScale();
    // Only y, the tiling along the tube, is replaced; the tiling around it stays as the material
    // has it.
    tiling.y = TubeTiling;
    material.SetMainTextureScale(tiling);
}

void TubeSceneController::SetMaterial(std::shared_ptr<engine::render::Material> material, bool updateScale) {
    MeshRenderer* renderer = GetMeshRenderer();
    // Without a renderer for the current type, or with a null material, the piece keeps what it
    // wears.
    if (!renderer || !material) return;
    renderer->SetSharedMaterial(material);
    if (updateScale) SetTiling(*material);
}

// ---- re-typing ----

void TubeSceneController::SetupClosedTube(engine::GameObject& closedMesh) {
    // A closed tube keeps the piece's own spline and travel direction, so the Length measured here
    // stays valid and only the mesh around the line changes.
    Initialize(::TubeType::Closed);
    if (MeshRenderer* open = meshRenderer.get()) {
        closedMesh.transform().SetParent(open->transform().parent(), false);
        closedMesh.transform().SetLocalPosition(open->transform().localPosition());
    }
    closedTubeMeshRenderer = closedMesh.GetComponent<MeshRenderer>();
    engine::spline::Spline* spline = splineComputer.get();
    // The new mesh comes with generators of its own; they must be pointed at this piece's spline
    // or they would not follow its course. The first child may carry one as well.
    if (auto* generator = closedMesh.GetComponent<engine::spline::MeshGenerator>()) generator->SetSpline(spline);
    if (closedMesh.transform().childCount() > 0)
        if (auto* generator =
                closedMesh.transform().GetChild(0)->gameObject().GetComponent<engine::spline::MeshGenerator>())
            generator->SetSpline(spline);
}

void TubeSceneController::TakeSplineOf(engine::GameObject& mesh, const Vector3& localPosition,
                                       const Vector3& localEulerAngles) {
    // Parenting comes first, because the local pose below is relative to the new parent and the
    // generator loop further down only reaches meshes under this piece.
    if (MeshRenderer* open = meshRenderer.get()) mesh.transform().SetParent(open->transform().parent(), false);
    mesh.transform().SetLocalPosition(localPosition);
    mesh.transform().SetLocalEulerAngles(localEulerAngles);
    auto* spline = mesh.GetComponentInChildren<engine::spline::Spline>(true);
    // A mesh without a spline component beneath it can still name one through its generator. If
    // neither yields a spline, the piece ends up with none and the entry and exit getters fall
    // back to its transform.
    if (!spline)
        if (auto* generator = mesh.GetComponentInChildren<engine::spline::MeshGenerator>(true))
            spline = generator->spline();
    splineComputer = spline;
    for (engine::spline::MeshGenerator* generator : GetComponentsInChildren<engine::spline::MeshGenerator>(true))
        generator->SetSpline(spline);
    // Entry and exit swap ends from here on, so the next piece attaches to the taken spline's
    // first point.
    followDirection = engine::spline::Direction::Backward;
}

void TubeSceneController::SetupDownwardTube(engine::GameObject& mesh, const Vector3& localPosition,
                                            const Vector3& localEulerAngles, bool booster, bool downwardStartOrEnd) {
    // Length stays the one of the spline before re-typing.
    Initialize(::TubeType::Downward);
    // The renderer is looked up on the mesh object itself, not on its children; without one there
    // GetMeshRenderer returns null for this piece.
    downwardTubeMeshRenderer = mesh.GetComponent<MeshRenderer>();
    TakeSplineOf(mesh, localPosition, localEulerAngles);
    isBooster = booster;
    isDownwardStartOrEnd = downwardStartOrEnd;
}

void TubeSceneController::SetupCutTube(engine::GameObject& mesh, bool isIntroCutTube, const Vector3& localPosition,
                                       const Vector3& localEulerAngles) {
    // Runs before TakeSplineOf replaces the spline, so Length is measured on the old one, as for
    // downward pieces.
    Initialize(::TubeType::Cut);
    cutTubeMeshRenderer = mesh.GetComponent<MeshRenderer>();
    TakeSplineOf(mesh, localPosition, localEulerAngles);
    // SetPositionOnly reads this flag: false marks the outro, which is then moved across the gap.
    isCutTube = isIntroCutTube;
}

void TubeSceneController::SetupClosedTubeEntrances() {
    MeshRenderer* closed = closedTubeMeshRenderer.get();
    if (!closed) return;
    engine::Transform& mesh = closed->transform();
    // The rings hang under the second child, entry ring first and exit ring second. A closed mesh
    // built in another way is left untouched.
    if (mesh.childCount() != 2) return;
    engine::Transform& rings = *mesh.GetChild(1);
    if (rings.childCount() < 2) return;
    rings.GetChild(0)->SetPositionAndRotation(GetFirstPointPosition(), GetFirstPointRotation());
    rings.GetChild(1)->SetPositionAndRotation(GetLastPointPosition(), GetLastPointRotation());
}
