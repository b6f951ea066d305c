/*
 * Builds the follow camera and the racers' speed effects in code, as nested objects whose
 * components get pointers to each other. RegisterTemplates files two builders that differ in one
 * flag; BuildCamera creates the whole tree under a switched-off root, applies the settings and
 * then switches it on. AddCameraDistance and AddPlayerSpeedEffects work on an existing racer
 * instead, and hang their parts on its rigid body object. Lens and particle values come from
 * CameraRig, and the speed-driven components of one build share a single SlidingEffectsConfig.
 */
#include "app/CameraAssembly.h"

#include <memory>
#include <string>

#include "core/utils/DataFile.h"
#include "course/TextureScroll.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "racers/CharController.h"
#include "racers/CharRigidController.h"
#include "racers/camera/CameraController.h"
#include "racers/camera/DistanceFromCamera.h"
#include "racers/camera/InertiaRotation.h"
#include "racers/camera/ParticleSystemScaler.h"
#include "racers/camera/SlidingEffectsConfig.h"
#include "racers/camera/SpeedFovController.h"
#include "racers/camera/SpeedOnTubeCharacterAnimationController.h"
#include "racers/camera/SpeedPlayerParticleEffectController.h"
#include "racers/camera/SpeedScreenParticleEffectController.h"

namespace CameraAssembly {

namespace {

using engine::GameObject;
using engine::render::ParticleSystem;

// Reads the configuration anew on each call, so a caller keeps the result and gives the same
// pointer to its components. The const type stops one of them from changing it for the others.
std::shared_ptr<const SlidingEffectsConfig> SpeedEffects() {
    return std::make_shared<const SlidingEffectsConfig>(SlidingEffectsConfig::Load());
}

// An effect that plays only when the game asks for it.
ParticleSystem& AddEffect(std::string_view name, GameObject& parent) {
    auto& fx = GameObject::Create(std::string(name), parent).AddComponent<ParticleSystem>();
    fx.main().playOnAwake = false;
    // Clearing playOnAwake does not halt a system that is already playing, so it is stopped as
    // well.
    fx.Stop(true);
    return fx;
}

// The rig (the controller's own transform, on the racer's course point) carries the inertia pivot,
// which carries the game camera with the effect camera and the effects mounted on the camera.
void BuildCamera(GameObject& root, bool speedDrivesFov) {
    const CameraRig rig = CameraRig::Load();
    const std::shared_ptr<const SlidingEffectsConfig> effects = SpeedEffects();
    // Parts first: the controller reads the camera's lens when it is created.
    root.SetActive(false);
    auto& controller = root.AddComponent<CameraController>();

    GameObject& pivot = GameObject::Create("InertiaPivot", root);
    auto& inertia = pivot.AddComponent<InertiaRotation>();
    // The component is given the pivot's transform, not the root's, so its turning comes on top of
    // the pose the controller gives the rig.
    inertia.rig = &pivot.transform();
    inertia.Apply(InertiaRotationSettings::Load());
    controller.inertiaRotationRotation = &inertia;

    GameObject& cameraObject = GameObject::Create("GameCamera", pivot);
    auto& camera = cameraObject.AddComponent<engine::render::Camera>();
    camera.SetFieldOfView(rig.fieldOfView);
    camera.SetFarClipPlane(rig.farClipPlane);
    controller.camera = &camera;
    // As a child of the game camera with the same lens, the effect camera follows its every move
    // and sees the same frame. A change to one lens has to be made to the other too.
    auto& effectCamera = GameObject::Create("EffectCamera", cameraObject).AddComponent<engine::render::Camera>();
    effectCamera.SetFieldOfView(rig.fieldOfView);
    effectCamera.SetFarClipPlane(rig.farClipPlane);
    // It draws only the particle effects mounted on the camera, none of the scene's renderers.
    effectCamera.SetCullingMask(0);
    controller.effectCamera = &effectCamera;

    controller.speedFx = &AddEffect("SpeedFx", cameraObject);
    controller.flyingFx = &AddEffect("FlyingFx", cameraObject);
    controller.glidingFx = &AddEffect("GlidingFx", cameraObject);
    controller.divingFx = &AddEffect("DivingFx", cameraObject);

    ParticleSystem& lines = AddEffect("SpeedLines", cameraObject);
    lines.main().maxParticles = rig.speedLinesMaxParticles;
    auto& speedLines = lines.gameObject().AddComponent<SpeedScreenParticleEffectController>();
    speedLines._config = effects;
    speedLines._usePlayerSpeed = true;
    speedLines._speedEffect = &lines;

    // Without the flag the component is not added and the controller's speedFovController stays
    // unset, which leaves the field of view to the race events.
    if (speedDrivesFov) {
        auto& speedFov = cameraObject.AddComponent<SpeedFovController>();
        speedFov._config = effects;
        speedFov._usePlayerSpeed = true;
        speedFov._camera = &camera;
        controller.speedFovController = &speedFov;
    }
    // Applied when all the parts are wired and while the root is still off, so the controller
    // starts with both its parts and its tuning in place.
    controller.Apply(CameraControllerSettings::Load());
    root.SetActive(true);
}

}  // namespace

CameraRig CameraRig::Load() { return Trevant::Common::Utils::LoadDataFile<CameraRig>("CameraRig", DataFile); }

void RegisterTemplates(engine::World& world) {
    // A name that is already registered keeps its first builder, so a second call changes nothing.
    if (!world.templates().Find("CameraController"))
        world.templates().Register("CameraController", [](GameObject& root) { BuildCamera(root, false); });
    if (!world.templates().Find("CameraControllerSliding"))
        world.templates().Register("CameraControllerSliding", [](GameObject& root) { BuildCamera(root, true); });
}

void AddCameraDistance(Controller::CharController& racer) {
    // A racer without a rigid body controller carries the component on its own object.
    Controller::CharRigidController* body = racer.charRigidController.get();
    GameObject& owner = body ? body->gameObject() : racer.gameObject();
    racer.distanceFromCamera = &owner.AddComponent<DistanceFromCamera>();
}

void AddPlayerSpeedEffects(Controller::CharController& racer) {
    Controller::CharRigidController* body = racer.charRigidController.get();
    // Without a rigid body object there is nothing to mount the effects on, so the racer gets
    // none.
    if (!body) return;
    const CameraRig rig = CameraRig::Load();
    const std::shared_ptr<const SlidingEffectsConfig> effects = SpeedEffects();
    GameObject& effectsObject = GameObject::Create("SpeedEffects", body->gameObject());

    auto& animation = effectsObject.AddComponent<SpeedOnTubeCharacterAnimationController>();
    animation._config = effects;
    animation._usePlayerSpeed = true;
    animation._characterController = &racer;

    // The particles, shown only while fast on the tube; scaled around their own values.
    GameObject& particlesObject = GameObject::Create("SpeedParticles", effectsObject);
    // Switched off before any component is added, so neither particles nor trail show until the
    // effect controller turns the object on.
    particlesObject.SetActive(false);
    auto& particles = particlesObject.AddComponent<ParticleSystem>();
    // At the default 30 per second and 0.4 seconds of life, about 12 particles are alive at once
    // at scale 1.
    particles.emission().rateOverTime = engine::render::MinMaxCurve(rig.playerParticlesRate);
    particles.main().startLifetime = engine::render::MinMaxCurve(rig.playerParticlesLifetime);
    auto& scaler = particlesObject.AddComponent<ParticleSystemScaler>();
    auto& trail = particlesObject.AddComponent<engine::render::TrailRenderer>();
    trail.SetSharedMaterial(engine::render::Material::Create("SpeedTrail"));
    auto& scroll = particlesObject.AddComponent<TextureScroll>();
    scroll._renderer = &trail;

    // Sits on the parent, which stays active, because a controller on the particle object would be
    // switched off together with it and could not turn it on again.
    auto& speedParticles = effectsObject.AddComponent<SpeedPlayerParticleEffectController>();
    speedParticles._config = effects;
    speedParticles._usePlayerSpeed = true;
    speedParticles._characterController = &racer;
    speedParticles._speedEffectObj = &particlesObject;
    speedParticles._speedEffects.push_back(&scaler);
    speedParticles._trailRenderer = &trail;
    speedParticles._textureScroll = &scroll;
}

}  // namespace CameraAssembly
