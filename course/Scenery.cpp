/*
 * Turns the designer records of a scenery piece into a tree of game objects. Find picks the file
 * of a scene, LoadPiece reads it, and Build takes the result, or null for a bare root. Build lets
 * a Builder, local to that one call, hang each prop under its look or its batching group, and then
 * adds the colliders and the environment controller. The builder keeps the box mesh, its collision
 * copy, the materials and the groups, so these are shared within a piece but not between pieces.
 */
#include "course/Scenery.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "core/utils/DataFile.h"
#include "course/CoinTarget.h"
#include "course/ConcentricTarget.h"
#include "course/AudienceCharController.h"
#include "course/BatchingParent.h"
#include "course/EnvironmentController.h"
#include "course/HighlightFinish.h"
#include "course/ScrollingTexture.h"
#include "course/TextureScroll.h"
#include "course/karuselCapsule.h"
#include "course/karusselController.h"
#include "course/sunrotating.h"
#include "racers/RacerModels.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CollisionMesh.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TemplateRegistry.h"
#include "platform/runtime/Transform.h"
#include "screens/TargetModeScoreIndicator.h"

namespace Scenery {

namespace {

using engine::GameObject;
using engine::Vector3;

// A coin target's burst: one puff of particles that lives this long.
constexpr float CoinBurstSeconds = 0.5f;
constexpr int CoinBurstParticles = 20;
// A landing board's thickness, in the target's space.
constexpr float BoardThickness = 0.2f;

// A box of side 1 about its origin; props scale it.
std::shared_ptr<engine::render::Mesh> UnitBox() {
    auto mesh = engine::render::Mesh::Create("Scenery box");
    std::vector<Vector3> corners;
    // Bit 0 of i picks the x side, bit 1 the y side and bit 2 the z side, so corner 5 (binary 101)
    // is (0.5, -0.5, 0.5). The triangle indices rely on this numbering.
    for (int i = 0; i < 8; ++i)
        corners.emplace_back((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
    mesh->SetVertices(std::move(corners));
    // Two triangles a side, in the order -z, +z, -y, +y, -x, +x. In each triangle the cross
    // product of the edges leaving its first corner points out of the box; swapping two indices
    // would turn that triangle inside out.
    mesh->SetTriangles({0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                        2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5});
    return mesh;
}

// What one piece's props share while it is built.
class Builder {
public:
    Builder(GameObject& root, const std::shared_ptr<const engine::anim::AnimatorController>& audience)
        : audience_(audience), box_(UnitBox()) {
        content_ = &GameObject::Create("Content", root);
    }

    GameObject& content() { return *content_; }
    // Null until something asks for that look, so Build reads both getters only after the props
    // and colliders are placed.
    GameObject* oldLook() const { return oldLook_; }
    GameObject* newLook() const { return newLook_; }

    // Makes a look's parent on the first request, so a piece that never uses a look has no object
    // for it. A prop with an empty look hangs directly under Content and belongs to neither look's
    // object.
    GameObject& LookParent(const std::string& look) {
        if (look.empty()) return *content_;
        if (look == "new") {
            if (!newLook_) newLook_ = &GameObject::Create("New location", *content_);
            return *newLook_;
        }
        if (look != "old") engine::Log::Warning("Scenery: unknown look \"" + look + "\"; the prop goes with the old look.");
        if (!oldLook_) oldLook_ = &GameObject::Create("Old location", *content_);
        return *oldLook_;
    }

    // Also brings the new look's parent into being, even when no prop uses that look. The group
    // starts switched off, and each call after the first returns the same object.
    GameObject& Colliders() {
        if (!colliders_) {
            colliders_ = &GameObject::Create("Location colliders", LookParent("new"));
            colliders_->SetActive(false);
        }
        return *colliders_;
    }

    void Add(const Prop& prop) {
        // Only static blocks are combined; a batch named by another kind is ignored.
        BatchingParent* batch = prop.kind == "block" && !prop.batch.empty() ? &Batch(prop) : nullptr;
        // A batched block hangs under its group's object, which itself sits under the look's
        // parent, so it still goes on and off with its look.
        GameObject& parent = batch ? batch->gameObject() : LookParent(prop.look);
        if (prop.kind == "block") {
            GameObject& block = Placed(prop.name, parent, prop);
            AddMesh(block, prop.material);
            if (batch) batch->_objects.emplace_back(&block);
        } else if (prop.kind == "audience") {
            // A count of zero or less still gives one spectator.
            for (int i = 0; i < std::max(prop.count, 1); ++i) {
                GameObject& spectator = Placed(prop.name + " " + std::to_string(i + 1), parent, prop);
                // Replaces the position Placed has just set. With position x 2 and spacing x 1.5
                // the spectators stand at 2, 3.5 and 5; the spacing is measured in the parent's
                // space, so the prop's own rotation doesn't turn the row.
                spectator.transform().SetLocalPosition(prop.position.ToVector() + static_cast<float>(i) * prop.spacing.ToVector());
                AddMesh(spectator, prop.material);
                auto& animator = spectator.AddComponent<engine::anim::Animator>();
                if (audience_) animator.SetController(audience_);
                spectator.AddComponent<AudienceCharController>().animator = &animator;
            }
        } else if (prop.kind == "carousel") {
            GameObject& hub = Placed(prop.name, parent, prop);
            const int capsules = std::max(prop.count, 1);
            for (int i = 0; i < capsules; ++i) {
                GameObject& arm = GameObject::Create("Arm " + std::to_string(i + 1), hub);
                // Shares the full turn equally: four capsules give arms at 0, 90, 180 and 270
                // degrees. The casts keep the division from dropping fractions, as with seven
                // capsules.
                arm.transform().SetLocalEulerAngles(Vector3(0.0f, 360.0f * static_cast<float>(i) / static_cast<float>(capsules), 0.0f));
                GameObject& capsule = GameObject::Create("Capsule", arm);
                // The offset is along the arm's own z, so the arm's angle alone decides where on
                // the circle the capsule lands. The hub's scale applies to the radius too.
                capsule.transform().SetLocalPosition(Vector3(0.0f, 0.0f, prop.radius));
                AddMesh(capsule, prop.material);
                capsule.AddComponent<karuselCapsule>();
            }
            hub.AddComponent<karusselController>().Speed = prop.speed;
        } else if (prop.kind == "sun") {
            GameObject& sun = Placed(prop.name, parent, prop);
            AddMesh(sun, prop.material);
            sun.AddComponent<sunrotating>().rotSpeed = prop.speed;
        } else if (prop.kind == "scrollingTexture") {
            GameObject& surface = Placed(prop.name, parent, prop);
            AddMesh(surface, prop.material);
            surface.AddComponent<ScrollingTexture>().scrollSpeed = prop.speed;
        } else if (prop.kind == "textureScroll") {
            GameObject& surface = Placed(prop.name, parent, prop);
            AddMesh(surface, prop.material);
            auto& scroll = surface.AddComponent<TextureScroll>();
            scroll.speedX = prop.speed;
            scroll.speedY = prop.speedY;
        } else if (prop.kind == "finishGlow") {
            GameObject& glow = Placed(prop.name, parent, prop);
            AddMesh(glow, prop.material);
            auto& highlight = glow.AddComponent<HighlightFinish>();
            // With fewer than two numbers the component keeps its own default range; numbers past
            // the second are ignored.
            if (prop.range.size() >= 2) highlight.minMaxRange = engine::Vector2(prop.range[0], prop.range[1]);
        } else if (prop.kind == "coinTarget") {
            AddCoinTarget(parent, prop);
        } else if (prop.kind == "concentricTarget") {
            AddConcentricTarget(parent, prop);
        } else {
            engine::Log::Warning("Scenery: prop " + prop.name + " has an unknown kind \"" + prop.kind + "\"; it is left out.");
        }
    }

private:
    // A trigger of the prop's radius holding the turning coin and the burst its collection plays.
    void AddCoinTarget(GameObject& parent, const Prop& prop) {
        GameObject& target = Placed(prop.name, parent, prop);
        auto& trigger = target.AddComponent<engine::physics::SphereCollider>();
        trigger.SetRadius(prop.radius);
        trigger.SetIsTrigger(true);
        GameObject& coin = GameObject::Create("Coin", target);
        AddMesh(coin, prop.material);
        GameObject& burstObject = GameObject::Create("Collect burst", target);
        auto& burst = burstObject.AddComponent<engine::render::ParticleSystem>();
        burst.main().loop = false;
        burst.main().playOnAwake = false;
        burst.main().duration = CoinBurstSeconds;
        burst.main().startLifetime = engine::render::MinMaxCurve(CoinBurstSeconds);
        // No steady emission: all the particles come from the single burst at time 0. Their
        // lifetime equals the system's duration, so they fade out as the cycle ends.
        burst.emission().rateOverTime = engine::render::MinMaxCurve(0.0f);
        burst.emission().SetBursts({engine::render::ParticleBurst{0.0f, CoinBurstParticles, CoinBurstParticles}});
        // Leaves the system stopped and empty, so nothing shows until the coin target plays it.
        burst.Stop(true, engine::render::ParticleSystemStopBehavior::StopEmittingAndClear);
        auto& coinTarget = target.AddComponent<CoinTarget>();
        coinTarget.rotationSpeed = prop.speed;
        coinTarget.amount = prop.amount;
        coinTarget.inner = &coin.transform();
        coinTarget.collectParticles = &burst;
    }

    // A landing board with a mesh collider (its top is the landing height), a disc per ring and
    // the rings' floating score labels, made from the indicator template its container holds.
    void AddConcentricTarget(GameObject& parent, const Prop& prop) {
        GameObject& target = Placed(prop.name, parent, prop);
        // The rings and labels are the target's before its creation reads them.
        target.SetActive(false);
        float outer = 0.0f;
        // The farthest reach of any ring from the target's origin: a ring 3 away with radius 2
        // reaches 5, which makes the board 10 wide and 10 deep. Without rings the reach stays 0
        // and the board has no width.
        for (const Ring& ring : prop.rings) outer = std::max(outer, glm::length(ring.position.ToVector()) + ring.radius);
        GameObject& board = GameObject::Create("Board", target);
        board.transform().SetLocalScale(Vector3(2.0f * outer, BoardThickness, 2.0f * outer));
        AddMesh(board, prop.material);
        board.AddComponent<engine::physics::MeshCollider>().SetSharedMesh(BoxCollision());
        auto& container = target.AddComponent<Marquel::UI::View::TargetModeScoreIndicatorContainer>();
        // Has to be set before the ring loop, which makes each label from this template.
        container.indicatorTemplate = Marquel::UI::View::ScoreIndicatorTemplate(engine::TemplateRegistry::Current());
        auto& concentric = target.AddComponent<ConcentricTarget>();
        concentric.hideDistance = prop.hideDistance;
        for (const Ring& ring : prop.rings) {
            GameObject& disc = GameObject::Create("Ring " + std::to_string(ring.score), target);
            // Inner rings sit a little higher, so each shows inside the next.
            const float lift = BoardThickness * (0.5f + 0.01f * static_cast<float>(ring.priority));
            disc.transform().SetLocalPosition(ring.position.ToVector() + Vector3(0.0f, lift, 0.0f));
            // The mesh has side 1, so twice the radius gives the ring's full width. These are
            // flattened boxes; the round shape exists only in the score ring's radius.
            disc.transform().SetLocalScale(Vector3(2.0f * ring.radius, 0.01f, 2.0f * ring.radius));
            AddMesh(disc, prop.material);
            // This reference holds only until the next ring is added, because the vector may then
            // move its elements. The label loop adds nothing to scoreRings, so it can go on using
            // it.
            ConcentricTarget::ScoreRing& score = concentric.scoreRings.emplace_back();
            score.Priority = ring.priority;
            score.LocalPosition = ring.position.ToVector();
            score.Radius = ring.radius;
            score.Score = ring.score;
            for (const CourseData::Point& at : ring.labels) {
                auto* label = engine::Object::Instantiate<Marquel::UI::View::TargetModeScoreIndicator>(
                    container.indicatorTemplate, &target.transform());
                // A label that can't be made is skipped, so Labels holds no null entries and may
                // be shorter than the ring's list of points.
                if (!label) continue;
                label->transform().SetLocalPosition(at.ToVector());
                score.Labels.emplace_back(label);
            }
        }
        // Comes after the last ring and label; switching on any earlier would let the target read
        // a partial list.
        target.SetActive(true);
    }

    const std::shared_ptr<const engine::physics::CollisionMesh>& BoxCollision() {
        // Converted from the drawn box once and then shared by every board of the piece. Boards
        // differ only in their transform's scale, so none may need a change to the mesh itself.
        if (!boxCollision_) {
            engine::physics::CollisionMesh mesh;
            mesh.vertices = box_->vertices();
            for (const int index : box_->triangles()) mesh.indices.push_back(static_cast<std::uint32_t>(index));
            boxCollision_ = std::make_shared<const engine::physics::CollisionMesh>(std::move(mesh));
        }
        return boxCollision_;
    }

    // The batching group of the prop's look and batch name, made on first use.
    BatchingParent& Batch(const Prop& prop) {
        // The look is part of the key, so a batch named "rocks" in both looks makes two groups,
        // "old/rocks" and "new/rocks". One combined mesh across both could not be shown for one
        // look alone. A new map entry starts as null, which marks a group still to be made.
        auto& group = batches_[prop.look + "/" + prop.batch];
        if (!group) {
            GameObject& root = GameObject::Create(prop.batch, LookParent(prop.look));
            group = &root.AddComponent<BatchingParent>();
            group->_parent = &root;
        }
        return *group;
    }

    static GameObject& Placed(const std::string& name, GameObject& parent, const Prop& prop) {
        GameObject& object = GameObject::Create(name, parent);
        engine::Transform& t = object.transform();
        t.SetLocalPosition(prop.position.ToVector());
        t.SetLocalEulerAngles(prop.rotation.ToVector());
        t.SetLocalScale(prop.scale.ToVector());
        return object;
    }

    void AddMesh(GameObject& object, const CourseData::MaterialData& data) {
        object.AddComponent<engine::render::MeshFilter>().SetSharedMesh(box_);
        auto& renderer = object.AddComponent<engine::render::MeshRenderer>();
        // Props of one material share it, so a batching group can draw them together.
        auto& material = materials_[data.name];
        if (!material) material = data.Create();
        renderer.SetSharedMaterial(material);
    }

    std::shared_ptr<const engine::anim::AnimatorController> audience_;
    std::shared_ptr<engine::render::Mesh> box_;
    std::shared_ptr<const engine::physics::CollisionMesh> boxCollision_;
    std::map<std::string, std::shared_ptr<engine::render::Material>> materials_;
    // Plain pointers to components and objects of the scene, which stay when the builder goes at
    // the end of Build. Nothing here owns or deletes them.
    std::map<std::string, BatchingParent*> batches_;
    GameObject* content_ = nullptr;
    GameObject* oldLook_ = nullptr;
    GameObject* newLook_ = nullptr;
    GameObject* colliders_ = nullptr;
};

engine::Color ColorOf(const std::vector<float>& c, engine::Color fallback) {
    // Three numbers give an opaque colour, a fourth is its alpha and any beyond that are ignored.
    // A shorter list counts as no colour at all.
    if (c.size() < 3) return fallback;
    return engine::Color(c[0], c[1], c[2], c.size() >= 4 ? c[3] : 1.0f);
}

}  // namespace

// Gives the first match when a scene is listed twice. The pointer leads into pieces, so it holds
// only while this Data lives and the list stays unchanged.
const PieceFile* Data::Find(std::string_view scene) const {
    for (const PieceFile& piece : pieces)
        if (piece.scene == scene) return &piece;
    return nullptr;
}

Data Load() { return Trevant::Common::Utils::LoadDataFile<Data>("Scenery", DataFile); }

Piece LoadPiece(const PieceFile& file) { return Trevant::Common::Utils::LoadDataFile<Piece>("Scenery", file.file); }

std::shared_ptr<const engine::anim::AnimatorController> LoadAudienceAnimator(const Data& data) {
    // An empty name means no animator is wanted, so no load is tried. With null, Build still makes
    // the spectators and gives their animators no controller.
    if (data.audienceAnimator.empty()) return nullptr;
    return Controller::RacerModels::LoadController(data.audienceAnimator);
}

EnvironmentController& Build(const Piece* piece, std::string_view objectName, bool isStart,
                             const std::shared_ptr<const engine::anim::AnimatorController>& audience) {
    GameObject& root = GameObject::Create(std::string(objectName));
    // Null gives a root without Content, whose controller keeps its default fog. An empty piece
    // goes the full way instead and takes its fog from the Fog defaults.
    if (!piece) {
        auto& bare = root.AddComponent<EnvironmentController>();
        bare.isStartEnvironment = isStart;
        return bare;
    }
    Builder builder(root, audience);
    for (const Prop& prop : piece->props) builder.Add(prop);
    for (const Collider& box : piece->newLookColliders) {
        GameObject& object = GameObject::Create("Collider", builder.Colliders());
        object.transform().SetLocalPosition(box.position.ToVector());
        object.AddComponent<engine::physics::BoxCollider>().SetSize(box.size.ToVector());
    }
    // Last, so its creation finds the batching groups among the props.
    auto& controller = root.AddComponent<EnvironmentController>();
    controller.isStartEnvironment = isStart;
    // Only looks that were really made are handed over. The new look may be here solely because
    // the collider loop above created it.
    if (GameObject* old = builder.oldLook()) controller.oldLocations.emplace_back(old);
    if (GameObject* fresh = builder.newLook()) controller.newLocations.emplace_back(fresh);
    // The list is tested first because calling Colliders() would itself create the group and the
    // new look's parent.
    if (!piece->newLookColliders.empty()) controller.locationColliders = &builder.Colliders();
    const Fog& fog = piece->fog;
    controller.useFogRuntime = fog.useFogRuntime;
    controller.fogEnabled = fog.fogEnabled;
    controller.fogEnabledForNewLocation = fog.fogEnabledForNewLocation;
    // The controller's own colour is the fallback, so a piece without a usable fogColor leaves it
    // as it was.
    controller.fogColor = ColorOf(fog.fogColor, controller.fogColor);
    controller.fogStart = fog.fogStart;
    controller.fogEnd = fog.fogEnd;
    return controller;
}

}  // namespace Scenery
