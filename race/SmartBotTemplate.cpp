/*
 * Assembles a racing bot as a tree of objects under an empty root. Build switches the root off,
 * lets BuildRacerParts create and wire the course follower, control pivot, body and visuals, then
 * adds the driver, has the shared builder fill it in, hangs a hidden profile label on the body and
 * switches the root on again. The parts find each other through the pointers set here, so the
 * wiring has to be finished before that last step.
 */
#include "race/SmartBotTemplate.h"

#include <string_view>
#include <utility>

#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/spline/SplineFollower.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "race/SmartBotController.h"
#include "racers/BotCharController.h"
#include "racers/CharPositionIndicatorController.h"
#include "racers/CharRigidController.h"
#include "racers/CharRigidSettings.h"
#include "racers/CharVisualController.h"
#include "racers/PathFollower.h"
#include "screens/ProfileView.h"
#include "ui/UiBuilding.h"

using engine::GameObject;
using Trevant::UISystem::Building::UiObject;

// The layout is moved into a builder held as shared and const, so copies of a template use the
// same builder instead of building another.
SmartBotTemplate::SmartBotTemplate(Settings settings, SmartBotSensorLayout layout)
    : _settings(settings), _builder(std::make_shared<const SmartBotBuilder>(std::move(layout))) {}

// Follower, Control and RigidContainer become children of the root, with Visual under
// RigidContainer and Model under Visual, so the visuals move with the body. The root's active
// state is left alone: a caller that needs hooks to wait for the wiring switches the root off
// first, as Build does.
void SmartBotTemplate::BuildRacerParts(GameObject& root, Controller::CharController& racer, float followSpeed,
                                       float bodyRadius) {
    GameObject& followerObject = GameObject::Create("Follower", root);
    followerObject.AddComponent<engine::spline::SplineFollower>();
    auto& follower = followerObject.AddComponent<PathFollower>();
    engine::Transform& pivot = GameObject::Create("Control", root).transform();
    GameObject& container = GameObject::Create("RigidContainer", root);
    auto& rigidbody = container.AddComponent<engine::physics::Rigidbody>();
    // Kinematic and without gravity, the body goes where code puts it, not where forces would push
    // it. The trigger sphere below reports overlaps without blocking anything.
    rigidbody.SetIsKinematic(true);
    rigidbody.SetUseGravity(false);
    auto& sphere = container.AddComponent<engine::physics::SphereCollider>();
    sphere.SetRadius(bodyRadius);
    sphere.SetIsTrigger(true);
    auto& body = container.AddComponent<Controller::CharRigidController>();
    body.sphereCollider = &sphere;
    body.Apply(Controller::CharRigidSettings::Load());
    GameObject& visualObject = GameObject::Create("Visual", container);
    auto& visual = visualObject.AddComponent<Controller::CharVisualController>();
    // The racer's model: headless it is drawing state only, which the bots' update rate reads.
    GameObject::Create("Model", visualObject).AddComponent<engine::render::SkinnedMeshRenderer>();

    racer.pathFollower = &follower;
    racer.charRigidController = &body;
    racer.charVisualController = &visual;
    racer.charControlGo = &pivot;
    racer.charRigidContainer = &container.transform();
    racer.CharVisualContainer = &visualObject.transform();
    racer.followSpeed = followSpeed;
    // The follower and the body also need the way back to their racer.
    follower.charController = &racer;
    body.charController = &racer;
}

void SmartBotTemplate::Build(GameObject& root) const {
    // Parts first: the racer's hooks run once it is wired.
    root.SetActive(false);
    auto& racer = root.AddComponent<Controller::BotCharController>();
    BuildRacerParts(root, racer, _settings.followSpeed, _settings.bodyRadius);
    // Set here because BuildRacerParts does not touch the racer's layer mask.
    racer.layerMask = _settings.tubeLayerMask;
    auto& driver = root.AddComponent<SmartBotController>();
    driver.characterController = &racer;
    racer.botController = &driver;
    // Runs once driver and racer point at each other, so the builder gets a driver that already
    // has its racer.
    _builder->Build(driver);
    // The name and flag label over the bot, shown once the bot gets its profile.
    GameObject& labelObject = GameObject::Create("ProfileLabel", racer.charRigidContainer.get());
    labelObject.transform().SetLocalPosition(engine::Vector3(0.0f, _settings.labelHeight, 0.0f));
    auto& label = labelObject.AddComponent<CharPositionIndicatorController>();
    GameObject& profile = UiObject("Profile", &labelObject);
    profile.AddComponent<engine::ui::CanvasGroup>();
    auto& view = profile.AddComponent<ProfileView>();
    view.nameText = &UiObject("Name", &profile).AddComponent<engine::ui::TextLabel>();
    view.flagImage = &UiObject("Flag", &profile).AddComponent<engine::ui::Image>();
    // Only the profile child is switched off. The label object above it stays active with the
    // root, so its controller can run while nothing is shown.
    profile.SetActive(false);
    label.profileContainer = &profile;
    racer.charPositionIndicatorController = &label;
    root.SetActive(true);
}
