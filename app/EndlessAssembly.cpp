#include "app/EndlessAssembly.h"

#include "course/CourseFloor.h"
#include "course/LevelManager.h"
#include "modes/EndlessModeManager.h"
#include "modes/endless/EndlessModeConfiguration.h"
#include "modes/endless/PlayerChaser.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/TemplateRegistry.h"
#include "platform/spline/SplineFollower.h"
#include "racers/CharRigidController.h"
#include "racers/PathFollower.h"

namespace EndlessAssembly {

namespace {

using engine::GameObject;
using Trevant::Features::EndlessMode::EndlessModeData;
using Trevant::Features::EndlessMode::EndlessModeManager;
using Trevant::Features::EndlessMode::PlayerChaser;

// The chaser's reach: the sphere that smashes obstacles and the one that catches the player.
constexpr float SmashRadius = 2.0f;
constexpr float HitRadius = 1.0f;

engine::physics::SphereCollider& Trigger(GameObject& object, float radius) {
    auto& sphere = object.AddComponent<engine::physics::SphereCollider>();
    sphere.SetRadius(radius);
    sphere.SetIsTrigger(true);
    return sphere;
}

// The floor that follows the player below the course: a "gameOver" trigger.
void BuildGroundPlane(GameObject& root, float size) {
    root.SetTag(Controller::CharRigidController::GameOverTag);
    auto& box = root.AddComponent<engine::physics::BoxCollider>();
    box.SetSize(engine::Vector3(size, 1.0f, size));
    box.SetIsTrigger(true);
}

// The chaser rides its own follower; its view carries the animator, the smashing sphere and the
// hit sphere, whose "gameOverObject" tag ends the player's run on contact. The body on the root
// hands the view's contacts to the chaser.
void BuildChaser(GameObject& root) {
    auto& chaser = root.AddComponent<PlayerChaser>();
    auto& body = root.AddComponent<engine::physics::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    GameObject& followerObject = GameObject::Create("Follower", root);
    followerObject.AddComponent<engine::spline::SplineFollower>();
    chaser.pathFollower = &followerObject.AddComponent<PathFollower>();
    GameObject& view = GameObject::Create("View", root);
    chaser.view = &view;
    chaser.animator = &view.AddComponent<engine::anim::Animator>();
    Trigger(view, SmashRadius);
    GameObject& hit = GameObject::Create("Hit", view);
    hit.SetTag(Controller::CharRigidController::GameOverObjectTag);
    chaser.hitCollider = &Trigger(hit, HitRadius);
}

}  // namespace

void BuildEndlessMode() {
    const EndlessModeData data = EndlessModeData::Load();
    engine::TemplateRegistry& registry = engine::TemplateRegistry::Current();
    const float size = data.groundPlaneSize;
    // Registered under the names the designer file gives them.
    if (!data.GroundPlane.empty())
        registry.Register(data.GroundPlane, [size](GameObject& root) { BuildGroundPlane(root, size); });
    if (!data.chaser.empty()) registry.Register(data.chaser, [](GameObject& root) { BuildChaser(root); });

    auto& endless = GameObject::Create("EndlessModeManager").AddComponent<EndlessModeManager>();
    endless.Apply(data);
    if (GameObject* floor = GameObject::Find("GameOverFloor")) endless.gameOverFloor = floor->GetComponent<CourseFloor>();
    if (auto* level = LevelManager::Instance()) level->EndlessModeGenerator = &endless;
}

}  // namespace EndlessAssembly
