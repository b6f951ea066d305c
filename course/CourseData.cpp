/*
 * Turns course records into templates. The loaders read the records, RegisterTemplates stores a
 * build function under each record's name, and the Build functions put together the object tree of
 * a piece, mechanic mesh, pickup or obstacle under the root they are given. Each stored function
 * holds its own copy of the record, so the loaded data may go once registration returns.
 * FindTemplate and FindTemplates look names up in the current registry, so registration has to
 * come first.
 */
#include "course/CourseData.h"

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "core/utils/DataFile.h"
#include "course/AirMechanics.h"
#include "course/BoosterController.h"
#include "course/ChestKeyTrackController.h"
#include "course/CoinController.h"
#include "course/CollectableController.h"
#include "course/MidAirCollectableController.h"
#include "course/NearTubeSpawnManager.h"
#include "course/ObstacleController.h"
#include "course/PoolController.h"
#include "course/TubeSceneController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/LayerMask.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TemplateRegistry.h"
#include "platform/runtime/Transform.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineCurve.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/TubeGenerator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "racers/DistanceToPlayerCounter.h"
#include "racers/LandingObjectivesMaterial.h"
#include "racers/LandingObjectivesPoolReward.h"
#include "powerups/effects/PowerUpMagnetFollower.h"
#include "racers/PathFollower.h"
#include "racers/PoolLandingGuidance.h"
#include "ui/UiBuilding.h"

namespace CourseData {

namespace {

using engine::GameObject;
using engine::Vector3;

GameObject& Child(GameObject& parent, const std::string& name) {
    return GameObject::Create(name, parent);
}

// Gives the object a spline through the record's points. Every point gets the up vector as its
// normal and the same radius, so a tube has one width along its whole length.
engine::spline::Spline& AddSpline(GameObject& object, const std::vector<Point>& points, float radius) {
    auto& spline = object.AddComponent<engine::spline::Spline>();
    // The spline moves with its piece until the piece is placed and the spline frozen.
    spline.SetSpace(engine::spline::SplineSpace::Local);
    std::vector<engine::spline::SplinePoint> splinePoints;
    splinePoints.reserve(points.size());
    for (const Point& p : points) splinePoints.emplace_back(p.ToVector(), engine::Vec::up, radius);
    // The points are handed over as local, matching the space set above, so the record's
    // coordinates count from the object and not from the world's origin.
    spline.SetPoints(splinePoints, engine::spline::SplineSpace::Local);
    return spline;
}

// A generated mesh that racers ride: renderer, tube generator and a "tube" collider fed by it.
engine::render::MeshRenderer& AddTubeMesh(GameObject& object, engine::spline::Spline& spline, int sides,
                                          float revolve) {
    object.SetTag("tube");
    auto& renderer = object.AddComponent<engine::render::MeshRenderer>();
    auto& generator = object.AddComponent<engine::spline::TubeGenerator>();
    // The generator is given the spline's address, so the spline component has to stay alive for
    // as long as the mesh is generated from it.
    generator.SetSpline(&spline);
    generator.SetSides(sides);
    generator.SetRevolve(revolve);
    object.AddComponent<engine::physics::MeshCollider>();
    return renderer;
}

// Puts the object on the named layer; the layer names are given by whoever defines them (the bots'
// sensor layout), so an unknown one is only a warning and leaves the default layer.
void SetLayerNamed(GameObject& object, const std::string& layer, const std::string& owner) {
    // An empty name means the record asks for no layer, so it returns without the warning below.
    if (layer.empty()) return;
    const int index = engine::LayerMask::NameToLayer(layer);
    if (index < 0) {
        engine::Log::Warning("Course: " + owner + " names the unknown layer \"" + layer + "\"; it stays on the default layer.");
        return;
    }
    object.SetLayer(index);
}

// Degrees of the tube's cross-section: half a turn leaves an open channel, a full turn closes it.
constexpr float OpenRevolve = 180.0f;
constexpr float ClosedRevolve = 360.0f;

// The finish pool's layout with the templates its landing rewards make.
struct PoolParts {
    PoolLayout layout;
    engine::Template icon;
    engine::Template bigCoinsFx;
    engine::Template bigGemsFx;
    engine::Template bigSkipItsFx;
};

// A template already registered under the name wins and build is then dropped, so registering the
// course again leaves the pool parts as they were.
engine::Template FindOrRegister(engine::TemplateRegistry& registry, const std::string& name,
                                std::function<void(GameObject&)> build) {
    if (engine::Template found = registry.Find(name)) return found;
    return registry.Register(name, std::move(build));
}

// The layout is copied into the parts, because the build functions of the pieces carry them past
// the end of registration. The three effects share one build function, a bare particle system, and
// differ in name only.
PoolParts RegisterPoolParts(engine::TemplateRegistry& registry, const PoolLayout& layout) {
    auto effect = [](GameObject& root) { root.AddComponent<engine::render::ParticleSystem>(); };
    PoolParts parts{layout, {}, {}, {}, {}};
    parts.icon = FindOrRegister(registry, "LandingRewardIcon",
                                [](GameObject& root) { root.AddComponent<engine::render::SpriteRenderer>(); });
    parts.bigCoinsFx = FindOrRegister(registry, "LandingBigCoinsFx", effect);
    parts.bigGemsFx = FindOrRegister(registry, "LandingBigGemsFx", effect);
    parts.bigSkipItsFx = FindOrRegister(registry, "LandingBigSkipItsFx", effect);
    return parts;
}

// The target rings drawn on the landing plane and their reward icons floating above it.
void BuildLandingRings(GameObject& poolObject, GameObject& plane, const PoolParts& parts) {
    auto& rings = plane.AddComponent<LandingObjectivesMaterial>();
    rings._materialInstance = engine::render::Material::Create("LandingRings");
    auto& ringsRenderer = plane.AddComponent<engine::render::MeshRenderer>();
    // The renderer gets the same material instance that the component keeps, so what is changed on
    // the instance shows on the plane.
    ringsRenderer.SetSharedMaterial(rings._materialInstance);
    rings._defaultLandingSpot = &Child(plane, "DefaultLandingSpot").transform();

    GameObject& rewardsObject = Child(poolObject, "LandingRewards");
    // The rewards hang under the pool and not under the plane, so this height is measured from the
    // pool's origin and moving the plane does not move them.
    rewardsObject.transform().SetLocalPosition(Vector3(0.0f, parts.layout.rewardsHeight, 0.0f));
    auto& rewards = rewardsObject.AddComponent<LandingObjectivesPoolReward>();
    rewards._container = &Child(rewardsObject, "Icons").transform();
    rewards._iconTemplate = parts.icon;
    rewards._bigCoinsFx = parts.bigCoinsFx;
    rewards._bigGemsFx = parts.bigGemsFx;
    rewards._bigSkipItsFx = parts.bigSkipItsFx;
}

// The world-space canvas over the pool with the player's distance to it, for the first races'
// guidance (it hides itself while the guidance is off).
void BuildDistanceCanvas(GameObject& poolObject, GameObject& water, const PoolLayout& layout) {
    GameObject& canvasObject = Trevant::UISystem::Building::UiObject("DistanceCanvas", &poolObject);
    // Kept inactive while it is put together, so the components do not start with references still
    // unset. The last line of the function switches it on, and new wiring belongs before that
    // line.
    canvasObject.SetActive(false);
    canvasObject.transform().SetLocalPosition(Vector3(0.0f, layout.distanceCanvasHeight, 0.0f));
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    canvas.SetRenderMode(engine::ui::RenderMode::WorldSpace);
    GameObject& counterObject = Trevant::UISystem::Building::UiObject("Distance", &canvasObject);
    auto& counter = counterObject.AddComponent<Trevant::Features::LandingGuidance::Scripts::DistanceToPlayerCounter>();
    counter._distanceCounterText = &counterObject.AddComponent<engine::ui::TextLabel>();
    // The distance is counted to the water, while the guidance below takes the pool object as its
    // centre.
    counter.SetTarget(&water.transform());
    auto& guidance = canvasObject.AddComponent<Trevant::Features::LandingGuidance::Scripts::PoolLandingGuidance>();
    guidance._canvas = &canvas;
    guidance._poolCenter = &poolObject.transform();
    guidance._counter = &counter;
    canvasObject.SetActive(true);
}

// The position is local to the piece, so the pool moves with the piece when that is placed. The
// water, the landing plane and the canvas hang under the pool and take their offsets from it.
void BuildPool(GameObject& root, const Vector3& at, const PoolParts& parts) {
    const PoolLayout& layout = parts.layout;
    GameObject& poolObject = Child(root, "Pool");
    poolObject.transform().SetLocalPosition(at);
    auto& pool = poolObject.AddComponent<PoolController>();
    GameObject& water = Child(poolObject, "PoolWater");
    water.SetTag("poolWater");
    const Vector3 size = layout.waterSize.ToVector();
    auto& trigger = water.AddComponent<engine::physics::BoxCollider>();
    trigger.SetSize(size);
    trigger.SetIsTrigger(true);
    // The surface the guidance arrow watches: it points at the pool while the pool is off screen.
    auto& surface = water.AddComponent<engine::render::MeshRenderer>();
    // The renderer is given no mesh here, so its bounds are set by hand to the box of the water
    // trigger, centred on the same point.
    surface.SetLocalBounds(engine::Bounds(Vector3(0.0f), size));
    pool.PoolWater = &water;
    GameObject& plane = Child(poolObject, "LandingPlane");
    plane.transform().SetLocalPosition(Vector3(0.0f, layout.landingPlaneHeight, 0.0f));
    pool.LandingPlane = &plane.transform();
    BuildLandingRings(poolObject, plane, parts);
    BuildDistanceCanvas(poolObject, water, layout);
}

// Builds one course piece: the spline first, as the meshes are generated from it, then the
// controller with its flags, the meshes, and the spawn points and pool where the record has them.
void BuildPiece(GameObject& root, const TubePiece& piece, int sides, const PoolParts& pool) {
    engine::spline::Spline& spline = AddSpline(root, piece.points, piece.radius);
    auto& tube = root.AddComponent<TubeSceneController>();
    tube.splineComputer = &spline;
    tube.followDirection = piece.backward ? engine::spline::Direction::Backward : engine::spline::Direction::Forward;
    tube.fixedMaterial = piece.fixedMaterial;
    tube.isBooster = piece.isBooster;
    tube.isBrake = piece.isBrake;
    tube.ObstaclesAvailable = piece.ObstaclesAvailable;
    tube.isFirstScene = piece.isFirstScene;
    tube.isFinishScene = piece.isFinishScene;
    tube.isCutTube = piece.isCutTube;
    tube.isCutTubeEnd = piece.isCutTubeEnd;
    tube.isDownwardStartOrEnd = piece.isDownwardStartOrEnd;
    // Derived from the kind and not from a flag of its own, so it always agrees with the second
    // mesh made below.
    tube.isDownwardTubeType = piece.kind == "downward";

    GameObject& meshes = Child(root, "Meshes");
    GameObject& open = Child(meshes, "Open");
    // A closed piece uses this same object with a full turn. A downward piece gets the half-turn
    // mesh here and a full one below, both on the same spline.
    tube.meshRenderer = &AddTubeMesh(open, spline, sides, piece.kind == "closed" ? ClosedRevolve : OpenRevolve);
    if (piece.kind == "downward") {
        // A steep section is a full tube, so racers cannot leave it.
        GameObject& downward = Child(meshes, "Downward");
        tube.downwardTubeMeshRenderer = &AddTubeMesh(downward, spline, sides, ClosedRevolve);
        // The full tube starts inactive beside the open one; the controller keeps both renderers,
        // so either can be reached later.
        downward.SetActive(false);
    }

    // Without spawn points no container is made and the controller's SpawnPoints is left as it
    // was, so readers have to allow for a piece that has none.
    if (!piece.spawnPoints.empty()) {
        GameObject& spawns = Child(root, "SpawnPoints");
        // Children are made in record order and numbered from 0, so three points give SpawnPoint0,
        // SpawnPoint1 and SpawnPoint2.
        for (std::size_t i = 0; i < piece.spawnPoints.size(); ++i)
            Child(spawns, "SpawnPoint" + std::to_string(i)).transform().SetLocalPosition(piece.spawnPoints[i].ToVector());
        tube.SpawnPoints = &spawns.transform();
    }
    // The list serves as an optional value: empty means no pool, and entries after the first are
    // ignored.
    if (!piece.pool.empty()) BuildPool(root, piece.pool.front().ToVector(), pool);
}

// Builds the mesh that a mechanic puts on a piece. A closed mesh ignores the record's points and
// radius and leaves both of its generators without a spline, while the other kinds make a spline
// from the record.
void BuildMechanicMesh(GameObject& root, const MechanicMesh& mesh, int sides) {
    if (mesh.kind == "closed") {
        // Takes the spline of the piece it closes; its first child is the inner mesh and its second
        // holds the entrance rings.
        auto& generator = root.AddComponent<engine::spline::TubeGenerator>();
        root.SetTag("tube");
        root.AddComponent<engine::render::MeshRenderer>();
        generator.SetSides(sides);
        generator.SetRevolve(ClosedRevolve);
        root.AddComponent<engine::physics::MeshCollider>();
        GameObject& inner = Child(root, "Inner");
        auto& innerGenerator = inner.AddComponent<engine::spline::TubeGenerator>();
        innerGenerator.SetSides(sides);
        innerGenerator.SetRevolve(ClosedRevolve);
        // Unlike the outer mesh, the inner one gets neither a collider nor the "tube" tag, so it
        // is there to be seen and not to be ridden.
        inner.AddComponent<engine::render::MeshRenderer>();
        GameObject& entrances = Child(root, "Entrances");
        Child(entrances, "Entry");
        Child(entrances, "Exit");
        return;
    }
    // Downward and cut meshes bring their own spline, which the piece takes over.
    engine::spline::Spline& spline = AddSpline(root, mesh.points, mesh.radius);
    // Only "downward" gives a full turn; any other kind that comes this far is made as an open
    // channel.
    AddTubeMesh(root, spline, sides, mesh.kind == "downward" ? ClosedRevolve : OpenRevolve);
}

engine::physics::SphereCollider& AddTrigger(GameObject& object, float radius) {
    auto& trigger = object.AddComponent<engine::physics::SphereCollider>();
    trigger.SetRadius(radius);
    trigger.SetIsTrigger(true);
    return trigger;
}

// A laid air object goes when it overlaps a tube piece: a small kinematic trigger finds the overlap.
void AddOverlapCorrector(GameObject& root, float radius) {
    GameObject& corrector = Child(root, "OverlapCorrector");
    auto& body = corrector.AddComponent<engine::physics::Rigidbody>();
    // Kinematic and without gravity, so the body stays with its parent and does not fall away from
    // the object it checks for.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    AddTrigger(corrector, radius);
    corrector.AddComponent<SpawnTubeOverlapCorrector>();
}

// A pickup riding the course ahead of the player: the booster, or the chest-room key.
template <class Rider>
Rider& BuildBooster(GameObject& root, const Pickup& pickup) {
    // Both riders share these fields, so one template fills them. The spacing between pickups is
    // copied for the chest key only, and the compile-time test means the booster needs no such
    // member.
    auto& booster = root.AddComponent<Rider>();
    booster.SpawnDistanceFromPlayer = pickup.spawnDistanceFromPlayer;
    booster.BoosterSpeedLessFromPlayer = pickup.speedLessFromPlayer;
    booster.BoosterMaxAngle = pickup.maxAngle;
    if constexpr (std::is_same_v<Rider, ChestKeyTrackController>) booster.SpawnDistanceFromEachother = pickup.spawnDistanceFromEachother;
    GameObject& followerObject = Child(root, "Follower");
    followerObject.AddComponent<engine::spline::SplineFollower>();
    booster.pathFollower = &followerObject.AddComponent<PathFollower>();
    booster.SplineFollowerGO = &followerObject.transform();
    // Control is a sibling of Follower and not its child, so moving the follower does not by
    // itself move the visual or its trigger.
    GameObject& control = Child(root, "Control");
    booster.ControlGO = &control.transform();
    GameObject& visual = Child(control, "Visual");
    // The trigger sits on the visual and not on the root, so the pickup's tag is repeated here for
    // whatever checks the tag of the object it touches.
    if (!pickup.tag.empty()) visual.SetTag(pickup.tag);
    AddTrigger(visual, pickup.radius);
    booster.BoosterVisual = &visual.transform();
    return booster;
}

// Tag and layer go on the root for every pickup. The booster, the chest key and the air ring then
// place their triggers on children and return early; the rest share one trigger on the root.
void BuildPickup(GameObject& root, const Pickup& pickup) {
    using namespace Trevant::Features::LevelMechanics;
    if (!pickup.tag.empty()) root.SetTag(pickup.tag);
    SetLayerNamed(root, pickup.layer, "pickup " + pickup.name);
    if (pickup.controller == "booster") {
        BuildBooster<BoosterController>(root, pickup);
        return;
    }
    if (pickup.controller == "chestKeyTrack") {
        BuildBooster<ChestKeyTrackController>(root, pickup);
        return;
    }
    if (pickup.controller == "airBoostRing") {
        auto& ring = root.AddComponent<AirBoostRing>();
        ring.frontDirection = &Child(root, "Front").transform();
        GameObject& trigger = Child(root, "Trigger");
        AddTrigger(trigger, pickup.radius);
        trigger.AddComponent<AirBoostRingCustomCollider>().airBoostRing = &ring;
        // Half the pickup's radius: a ring of radius 4 gets a corrector of radius 2, so a tube
        // that just grazes the ring's edge does not count as an overlap. The bounce pad below uses
        // the same rule.
        AddOverlapCorrector(root, pickup.radius * 0.5f);
        return;
    }
    auto& trigger = AddTrigger(root, pickup.radius);
    GameObject& visual = Child(root, "Visual");
    if (pickup.controller == "coin") {
        auto& coin = root.AddComponent<CoinController>();
        coin.rotationSpeed = pickup.rotationSpeed;
        coin.visualContainer = &visual.transform();
        // The field takes the sphere trigger made above, whatever its name suggests; the
        // collectable below does the same.
        coin.boxCollider = &trigger;
        root.AddComponent<PowerUpMagnetFollower>();
    } else if (pickup.controller == "collectable") {
        auto& item = root.AddComponent<CollectableController>();
        // The record holds the number of the enum value, so 2 makes Coins and 7 makes Turbos.
        // Renumbering CollectableType would change what existing records mean.
        item.type = static_cast<CollectableType>(pickup.collectableType);
        item.rotationSpeed = pickup.rotationSpeed;
        item.visualContainer = &visual.transform();
        item.boxCollider = &trigger;
        // The magnet pulls what its collider recognises by tag; the kind is settled on contact.
        root.AddComponent<PowerUpMagnetFollower>();
    } else if (pickup.controller == "midAir") {
        auto& glider = root.AddComponent<MidAirCollectableController>();
        glider.visualContainer = &visual;
        GameObject& effects = Child(root, "CollectEffects");
        // Inactive from the start, so the effects stay hidden until something switches the object
        // on.
        effects.SetActive(false);
        glider.CollectEffects = &effects;
    } else if (pickup.controller == "bouncePad") {
        root.AddComponent<BouncePad>();
        AddOverlapCorrector(root, pickup.radius * 0.5f);
    } else if (!pickup.controller.empty()) {
        // An empty controller name is allowed and gives a plain trigger without a warning; only a
        // name that matches none of the branches is logged.
        engine::Log::Warning("Course: pickup " + pickup.name + " names an unknown controller \"" + pickup.controller +
                             "\"; it is a trigger only.");
    }
}

engine::physics::BoxCollider& AddBox(GameObject& object, const Vector3& size) {
    auto& box = object.AddComponent<engine::physics::BoxCollider>();
    box.SetSize(size);
    // A trigger reports contact without pushing back, so a racer passes through the box and the
    // response is left to scripts.
    box.SetIsTrigger(true);
    return box;
}

// A rig of blades spread evenly round its hub, each a trigger with a marker at its tip.
void BuildBlades(GameObject& root, const Obstacle& obstacle) {
    using Trevant::Features::LevelMechanics::MovingObstacleBlades;
    using Trevant::Features::LevelMechanics::MovingObstacleSingleBlade;
    auto& rig = root.AddComponent<MovingObstacleBlades>();
    GameObject& hub = Child(root, "Anchor");
    rig.anchor = &hub.transform();
    // Zero or a negative count gives one blade, which also keeps the division by count below
    // valid.
    const int count = obstacle.blades > 0 ? obstacle.blades : 1;
    for (int i = 0; i < count; ++i) {
        GameObject& arm = Child(hub, "Blade " + std::to_string(i));
        // The arms share the hub's origin and are turned about its x axis: three blades stand at
        // 0, 120 and 240 degrees. Turning the hub turns them all.
        arm.transform().SetLocalEulerAngles(Vector3(360.0f * static_cast<float>(i) / static_cast<float>(count), 0.0f, 0.0f));
        GameObject& bladeObject = Child(arm, "Blade");
        bladeObject.SetTag(obstacle.tag);
        SetLayerNamed(bladeObject, obstacle.layer, "obstacle " + obstacle.name);
        // The box is centred half a length out along the arm, so it reaches from the hub to the
        // tip: length 4 puts the centre at 2, the box from 0 to 4 and the tip at 4.
        bladeObject.transform().SetLocalPosition(Vector3(0.0f, obstacle.bladeLength * 0.5f, 0.0f));
        // The blade's length replaces the record's y size, so size.y has no effect on blades.
        auto& box = AddBox(bladeObject, Vector3(obstacle.size.x, obstacle.bladeLength, obstacle.size.z));
        auto& blade = bladeObject.AddComponent<MovingObstacleSingleBlade>();
        blade.blade = &bladeObject;
        blade.boxCollider = &box;
        GameObject& tip = Child(arm, "Tip");
        tip.transform().SetLocalPosition(Vector3(0.0f, obstacle.bladeLength, 0.0f));
        // Pairs each blade's box with its own tip, in the order of the arms, so entry i belongs to
        // "Blade i" under the hub.
        rig.bladesInfo.push_back({&box, &tip.transform()});
    }
}

// Blades leave first, because their tag and layer belong on each blade and not on the root. The
// other kinds get tag, layer and one box on the root.
void BuildObstacle(GameObject& root, const Obstacle& obstacle) {
    if (obstacle.kind == "blades") {
        BuildBlades(root, obstacle);
        return;
    }
    if (!obstacle.tag.empty()) root.SetTag(obstacle.tag);
    SetLayerNamed(root, obstacle.layer, "obstacle " + obstacle.name);
    auto& box = AddBox(root, obstacle.size.ToVector());
    // A jetstream is just its tagged box: it gets no controller, visual or break particles.
    if (obstacle.kind == "jetstream") return;
    if (obstacle.kind != "obstacle")
        engine::Log::Warning("Course: obstacle " + obstacle.name + " has an unknown kind \"" + obstacle.kind +
                             "\"; it is made as an obstacle.");
    auto& controller = root.AddComponent<ObstacleController>();
    controller.obstaclePos = static_cast<ObstacleController::ObstaclePos>(obstacle.obstaclePos);
    // With fewer than two numbers the controller keeps its own default angles; numbers after the
    // second are ignored.
    if (obstacle.minMaxAngle.size() >= 2) {
        controller.minMaxAngle[0] = obstacle.minMaxAngle[0];
        controller.minMaxAngle[1] = obstacle.minMaxAngle[1];
    }
    controller.VisualContainer = &Child(root, "Visual");
    GameObject& particles = Child(root, "BreakParticles");
    particles.SetActive(false);
    controller.BreakParticles = &particles;
    // The controller lists its box, so a further collider added to an obstacle has to be pushed
    // here as well for the controller to know of it.
    controller.boxColliders.push_back(&box);
}

}  // namespace

std::shared_ptr<engine::render::Material> MaterialData::Create() const {
    // A record without a name means no material, so callers have to expect null.
    if (name.empty()) return nullptr;
    auto material = engine::render::Material::Create(shader);
    material->SetName(name);
    // Three numbers give an opaque colour and a fourth sets the alpha: 1, 0, 0 is solid red, and
    // 1, 0, 0, 0.5 is half transparent. With fewer than three the material keeps the colour it was
    // created with.
    if (color.size() >= 3)
        material->SetColor("_Color", engine::Color(color[0], color[1], color[2], color.size() >= 4 ? color[3] : 1.0f));
    return material;
}

// Checks that the side count is in range and that no mesh would have more triangles than a
// collision mesh may hold, since the tubes feed mesh colliders.
void TubePieces::CheckBounds(Trevant::Common::Utils::DataBounds& bounds) const {
    using engine::spline::MeshGenerator;
    bounds.CheckRange("sides", sides, 1, MeshGenerator::MaxSides);
    auto checkMesh = [&](const std::string& field, const std::vector<Point>& points) {
        // The triangle count follows from the number of points and sides and not from where the
        // points lie, so no spline has to be built for the check.
        const std::size_t samples = engine::spline::SplineCurve::SampleCountFor(points.size());
        bounds.CheckTriangles(field, MeshGenerator::TriangleCount(samples, sides),
                              engine::physics::CollisionMesh::MaxTriangles);
    };
    // The index goes into the field name, so a problem in the fourth piece is reported as
    // pieces[3].points.
    for (std::size_t i = 0; i < pieces.size(); ++i) checkMesh("pieces[" + std::to_string(i) + "].points", pieces[i].points);
    for (std::size_t i = 0; i < mechanicMeshes.size(); ++i)
        checkMesh("mechanicMeshes[" + std::to_string(i) + "].points", mechanicMeshes[i].points);
}

using Trevant::Common::Utils::LoadDataFile;

TubePieces LoadTubePieces() { return LoadDataFile<TubePieces>("TubePieces", TubePiecesFile); }
Pickups LoadPickups() { return LoadDataFile<Pickups>("Pickups", PickupsFile); }
Generator LoadGenerator() { return LoadDataFile<Generator>("SceneManager", GeneratorFile); }
Collectables LoadCollectables() { return LoadDataFile<Collectables>("Collectables", CollectablesFile); }
Obstacles LoadObstacles() { return LoadDataFile<Obstacles>("Obstacles", ObstaclesFile); }
TubeColors LoadTubeColors() { return LoadDataFile<TubeColors>("ColorManager", TubeColorsFile); }
ImprovedObstacles LoadImprovedObstacles() {
    return LoadDataFile<ImprovedObstacles>("ImprovedObstacles", ImprovedObstaclesFile);
}

// Registers pieces, mechanic meshes and pickups under their names. The pool parts come first,
// because every piece's build function captures a copy of them, even that of a piece without a
// pool.
void RegisterTemplates(const TubePieces& pieces, const Pickups& pickups) {
    engine::TemplateRegistry& registry = engine::TemplateRegistry::Current();
    const int sides = pieces.sides;
    const PoolParts pool = RegisterPoolParts(registry, pieces.poolLayout);
    for (const TubePiece& piece : pieces.pieces)
        registry.Register(piece.name, [piece, sides, pool](GameObject& root) { BuildPiece(root, piece, sides, pool); });
    for (const MechanicMesh& mesh : pieces.mechanicMeshes)
        registry.Register(mesh.name, [mesh, sides](GameObject& root) { BuildMechanicMesh(root, mesh, sides); });
    for (const Pickup& pickup : pickups.pickups)
        registry.Register(pickup.name, [pickup](GameObject& root) { BuildPickup(root, pickup); });
}

void RegisterTemplates(const Obstacles& obstacles) { RegisterTemplates(obstacles.obstacles); }

void RegisterTemplates(const std::vector<Obstacle>& obstacles) {
    engine::TemplateRegistry& registry = engine::TemplateRegistry::Current();
    for (const Obstacle& obstacle : obstacles)
        registry.Register(obstacle.name, [obstacle](GameObject& root) { BuildObstacle(root, obstacle); });
}

// An empty name means that no template is wanted and gives an empty one silently. An unknown name
// also gives an empty one but logs a warning that starts with the owner, so the record at fault
// can be found.
engine::Template FindTemplate(const std::string& name, std::string_view owner) {
    if (name.empty()) return {};
    engine::Template found = engine::TemplateRegistry::Current().Find(name);
    if (!found) engine::Log::Warning(std::string(owner) + ": no template named \"" + name + "\".");
    return found;
}

std::vector<engine::Template> FindTemplates(const std::vector<std::string>& names, std::string_view owner) {
    std::vector<engine::Template> found;
    // Empty and unknown names are left out, so the result may be shorter than the list and
    // positions need not match: a known name, an empty one and another known one give two
    // templates, the last at index 1.
    for (const std::string& name : names)
        if (engine::Template t = FindTemplate(name, owner)) found.push_back(std::move(t));
    return found;
}

// Loads and registers the standard course set. The improved obstacles are not part of it, so
// whoever needs them has to load and register them separately.
void RegisterTemplates() {
    RegisterTemplates(LoadTubePieces(), LoadPickups());
    RegisterTemplates(LoadObstacles());
}

}  // namespace CourseData
