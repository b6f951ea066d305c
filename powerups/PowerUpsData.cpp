/*
 * Turns the designer JSON of the power-ups into records and registers one builder per pickup and
 * effect under the record's name. When a builder runs, it adds components and child objects to the
 * root it is handed and copies the record's values into them. Box and gem share one rig and one
 * set of riding values and differ only in the controller put on top. References between templates
 * are looked up by name while an effect is being built, not while it is being registered, so both
 * lists should be registered before the first effect is built.
 */
#include "powerups/PowerUpsData.h"

#include "core/utils/DataFile.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TemplateRegistry.h"
#include "platform/runtime/Transform.h"
#include "platform/spline/SplineFollower.h"
#include "powerups/PowerupController.h"
#include "powerups/RaceGemController.h"
#include "powerups/effects/ElectricPowerupController.h"
#include "powerups/effects/ElectricSpark.h"
#include "powerups/effects/FreezeController.h"
#include "powerups/effects/PowerUpGhostController.h"
#include "powerups/effects/PowerUpMagnetCollider.h"
#include "powerups/effects/PowerUpMagnetController.h"
#include "powerups/effects/PowerUpMagnetFollower.h"
#include "powerups/effects/PowerUpSharkController.h"
#include "powerups/effects/PowerUpWaveController.h"
#include "powerups/effects/RocketController.h"
#include "powerups/effects/ShieldController.h"
#include "powerups/effects/WhirlpoolPowerupController.h"
#include "racers/PathFollower.h"

namespace PowerUpsData {

namespace {

constexpr std::string_view TemplatesFile = "powerups/Templates.json";
constexpr std::string_view ManagerFile = "powerups/PowerUpsManager.json";
constexpr std::string_view RaceGemsFile = "powerups/RaceGemManager.json";

// root: the controller; "Follower": the spline and path followers; "Control": the rolled carrier
// with "Surface" (the touched, tagged trigger and the model) under it.
void BuildRidingPickup(engine::GameObject& root, const RidingPickup& data) {
    // Only "gem" is tested, so any other kind, a misspelt one included, is built as a box: tagged
    // "powerup" and without a model child.
    const RidingRig rig = BuildRidingRig(root, data, data.kind == "gem" ? "gem" : "powerup", data.kind == "gem");
    if (data.kind == "gem") {
        auto& gem = root.AddComponent<RaceGemController>();
        SetUpRider(gem, rig, data);
        // Points at Surface, the parent of the trigger, the model and the collect effect, so all
        // three follow whatever is done to this transform.
        gem.PowerupContainer = &rig.surface->transform();
        // The magnet pulls the touched part; its collect reaches the gem above it.
        rig.surface->AddComponent<PowerUpMagnetFollower>().pickUpType = PowerUpMagnetController::MagneticPickupType::Gem;
        // Set only because the rig was asked for a model above; for a box rig.model stays null.
        gem.visualObject = rig.model;
        gem.collectFX = rig.collectFX;
    } else {
        auto& box = root.AddComponent<PowerupController>();
        SetUpRider(box, rig, data);
        // A box has no separate model, so its visual is Surface itself, and the collect effect is
        // a child of that visual.
        box.PowerupVisual = &rig.surface->transform();
        box.PowerUpCollectFX = rig.collectFX;
    }
}

// An empty name means the field is not used and gives an empty template silently. A name the
// registry doesn't know is logged with the effect that holds it, and the build carries on with an
// empty template.
engine::Template Named(const std::string& name, const Effect& data) {
    if (name.empty()) return {};
    engine::Template found = engine::TemplateRegistry::Current().Find(name);
    if (!found) engine::Log::Warning("PowerUps: effect " + data.name + " names no template \"" + name + "\".");
    return found;
}

// Missing components read as 0 and entries after the third are ignored, so [0, -1.4] gives (0,
// -1.4, 0).
engine::Vector3 VectorOf(const std::vector<float>& v) {
    return {v.size() > 0 ? v[0] : 0.0f, v.size() > 1 ? v[1] : 0.0f, v.size() > 2 ? v[2] : 0.0f};
}

// Each entry is a [time, value] pair. Entries with fewer than two numbers are skipped and further
// numbers ignored. The default {{0, 1}, {1, 0}} gives two keys that take the curve from 1 at time
// 0 to 0 at time 1. Keys stay in file order; nothing sorts them here.
engine::anim::AnimationCurve CurveOf(const std::vector<std::vector<float>>& keys) {
    std::vector<engine::anim::Keyframe> frames;
    for (const auto& key : keys)
        if (key.size() >= 2) frames.emplace_back(key[0], key[1]);
    return engine::anim::AnimationCurve(std::move(frames));
}

// A child carrying a spline follower and the path follower that drives it.
PathFollower& AddFollowerChild(engine::GameObject& root) {
    // The spline follower goes on first, as in BuildRidingRig, so it is already on the object when
    // the path follower is added.
    engine::GameObject& go = engine::GameObject::Create("Follower", &root.transform());
    go.AddComponent<engine::spline::SplineFollower>();
    return go.AddComponent<PathFollower>();
}

void BuildRocket(engine::GameObject& root, const Effect& data) {
    auto& duck = root.AddComponent<RocketController>();
    duck.ShowingDelay = data.ShowingDelay;
    duck.duckStartSpeed = data.duckStartSpeed;
    duck.duckMaxSpeed = data.duckMaxSpeed;
    duck.maxDuration = data.maxDuration;
    duck.DistanceAcceleration = data.DistanceAcceleration;
    duck.sideMovmentSpeed = data.sideMovmentSpeed;
    duck.hitDistance = data.hitDistance;
    duck.xPosFactor = data.xPosFactor;
    duck.yPosFactor = data.yPosFactor;
    duck.xRotFactor = data.xRotFactor;
    duck.GO = &engine::GameObject::Create("Duck", &root.transform());
    engine::GameObject& hit = engine::GameObject::Create("HitVFX", &root.transform());
    // Kept inactive so that the hit effect doesn't show from the moment the duck is built; the
    // controller gets a pointer to it to switch it on.
    hit.SetActive(false);
    duck.HitVFX = &hit;
    duck.pathFollower = &AddFollowerChild(root);
}

// Picks the component by an exact, case-sensitive match on the controller string. Fields of other
// kinds may be filled in the record but are not read. An unknown string leaves the root as it came
// and only logs.
void BuildEffect(engine::GameObject& root, const Effect& data) {
    const std::string& c = data.controller;
    if (c == "freeze") {
        root.AddComponent<FreezeController>().freezeObj = Named(data.freezeObj, data);
    } else if (c == "shock") {
        auto& shock = root.AddComponent<ElectricPowerupController>();
        shock.Settings.affectArea = data.affectArea;
        shock.Settings.electricSpeedMultiplier = data.electricSpeedMultiplier;
        shock.Settings.ElectrickLineOffset = VectorOf(data.ElectrickLineOffset);
        shock.Settings.ElectricSparkPrefab = Named(data.ElectricSparkPrefab, data);
    } else if (c == "spark") {
        auto& spark = root.AddComponent<ElectricSpark>();
        // The line is drawn by the root itself, while the followers sit on a child, so the line's
        // own object is not the one moved along the spline.
        spark.lineRenderer = &root.AddComponent<engine::render::LineRenderer>();
        spark.pathFollower = &AddFollowerChild(root);
    } else if (c == "rocket") {
        BuildRocket(root, data);
    } else if (c == "shield") {
        auto& shield = root.AddComponent<ShieldController>();
        shield.mr = &root.AddComponent<engine::render::MeshRenderer>();
    } else if (c == "ghost") {
        auto& ghost = root.AddComponent<PowerUpGhostController>();
        ghost.ghostMaterial = engine::render::Material::Create(data.ghostShader);
        ghost.ghostSortingOrder = data.ghostSortingOrder;
        ghost.ghostActivationFxPrefab = Named(data.ghostActivationFxPrefab, data);
    } else if (c == "magnet") {
        auto& magnet = root.AddComponent<PowerUpMagnetController>();
        magnet.magnetVisualPrefab = Named(data.magnetVisualPrefab, data);
        magnet.magnetColliderPrefab = Named(data.magnetColliderPrefab, data);
    } else if (c == "magnetCollider") {
        root.AddComponent<PowerUpMagnetCollider>();
        auto& reach = root.AddComponent<engine::physics::SphereCollider>();
        // This is the effect's own radius, 6 by default, not the 1.5 of a pickup. As a trigger the
        // sphere reports overlaps without pushing bodies away.
        reach.SetRadius(data.radius);
        reach.SetIsTrigger(true);
    } else if (c == "wave") {
        auto& wave = root.AddComponent<PowerUpWaveController>();
        wave.waveVisualPrefab = Named(data.waveVisualPrefab, data);
        wave.accelerationCurve = CurveOf(data.accelerationCurve);
        wave.maxAcceleration = data.maxAcceleration;
        wave.heightAnimInDuration = data.heightAnimInDuration;
        wave.heightAnimOutDuration = data.heightAnimOutDuration;
        wave.charHeightOffset = data.charHeightOffset;
        wave.waveHeightOffset = data.waveHeightOffset;
    } else if (c == "shark") {
        root.AddComponent<PowerUpSharkController>();
    } else if (c == "whirlpool") {
        auto& whirlpool = root.AddComponent<WhirlpoolPowerupController>();
        whirlpool.Settings.duration = data.duration;
        whirlpool.Settings.RotationDuration = data.RotationDuration;
        whirlpool.Settings.WhirlpoolPrefab = Named(data.WhirlpoolPrefab, data);
    } else if (c == "visual") {
        engine::GameObject::Create("Root", &root.transform());
    } else {
        engine::Log::Warning("PowerUps: effect " + data.name + " names an unknown controller \"" + c +
                             "\"; it does nothing.");
    }
}

}  // namespace

// Follower and Control are siblings under the root, so rolling Control doesn't turn the follower,
// while everything touched or seen hangs under Control and rolls with it. The returned rig holds
// plain pointers to objects that belong to the hierarchy, so it is of use only while that
// hierarchy lives.
RidingRig BuildRidingRig(engine::GameObject& root, const RidingPickup& data, const std::string& tag, bool withModel) {
    using engine::GameObject;
    RidingRig rig;
    rig.followerObject = &GameObject::Create("Follower", &root.transform());
    rig.followerObject->AddComponent<engine::spline::SplineFollower>();
    rig.follower = &rig.followerObject->AddComponent<PathFollower>();
    rig.control = &GameObject::Create("Control", &root.transform());
    rig.surface = &GameObject::Create("Surface", &rig.control->transform());
    rig.surface->SetTag(tag);
    auto& trigger = rig.surface->AddComponent<engine::physics::SphereCollider>();
    trigger.SetRadius(data.radius);
    trigger.SetIsTrigger(true);
    if (withModel) rig.model = &GameObject::Create("Model", &rig.surface->transform());
    rig.collectFX = &GameObject::Create("CollectFX", &rig.surface->transform());
    // Starts hidden; it sits under Surface, so switching Surface off would hide it too.
    rig.collectFX->SetActive(false);
    return rig;
}

// Fills only the fields that box and gem share through their base class. The caller adds its own
// visual and collect effect, and needs a rig from BuildRidingRig, because the follower,
// followerObject and control pointers are used without a null check.
void SetUpRider(RidingPickupController& pickup, const RidingRig& rig, const RidingPickup& data) {
    pickup.pathFollower = rig.follower;
    pickup.SplineFollowerGO = &rig.followerObject->transform();
    pickup.ControlGO = &rig.control->transform();
    pickup.SpawnDistanceFromPlayer = data.SpawnDistanceFromPlayer;
    pickup.SpawnDistanceFromEachother = data.SpawnDistanceFromEachother;
    pickup.PowerupSpeedLessFromPlayer = data.PowerupSpeedLessFromPlayer;
    pickup.PowerupMaxAngle = data.PowerupMaxAngle;
    pickup.layerMask = data.layerMask;
}

using Trevant::Common::Utils::LoadDataFile;

Templates LoadTemplates() { return LoadDataFile<Templates>("PowerUpTemplates", TemplatesFile); }
Manager LoadManager() { return LoadDataFile<Manager>("PowerUpsManager", ManagerFile); }
RaceGems LoadRaceGems() { return LoadDataFile<RaceGems>("RaceGemManager", RaceGemsFile); }

// The lambdas copy their record. RegisterTemplates() passes a temporary that is gone once the call
// returns, so capturing by reference would leave the builders with dangling data. Pickups and
// effects go into the same registry by bare name, so names have to differ across both lists, not
// just within one.
void RegisterTemplates(const Templates& templates) {
    engine::TemplateRegistry& registry = engine::TemplateRegistry::Current();
    for (const RidingPickup& pickup : templates.pickups)
        registry.Register(pickup.name, [pickup](engine::GameObject& root) { BuildRidingPickup(root, pickup); });
    for (const Effect& effect : templates.effects)
        registry.Register(effect.name, [effect](engine::GameObject& root) { BuildEffect(root, effect); });
}

void RegisterTemplates() { RegisterTemplates(LoadTemplates()); }

}  // namespace PowerUpsData
