/*
 * Builds racer models in code and registers them as templates under the view ids of the item
 * cards. Register loads the four state machines once, then gives the registry one builder per id.
 * When a builder runs, it fills the root object it is given with an animator, child objects and
 * the components that drive them. The builders share the loaded state machines, so an instance
 * does not read the files again.
 */
#include "racers/RacerModels.h"

#include <string>

#include "cards/CardConfiguration.h"
#include "core/utils/DataFile.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/json/Json.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TemplateRegistry.h"
#include "platform/runtime/Transform.h"
#include "platform/storage/DataFolder.h"
#include "racers/GliderController.h"
#include "racers/HumanoidController.h"
#include "racers/TransportBuoy.h"
#include "racers/TransportGlider.h"

namespace Controller {

namespace {

using ControllerPtr = std::shared_ptr<const engine::anim::AnimatorController>;

engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
    return engine::GameObject::Create(name, parent);
}

// A null controller, as after a failed load, leaves the animator without a state machine, and the
// rest of the model is still built.
engine::anim::Animator& AddAnimator(engine::GameObject& go, const ControllerPtr& controller) {
    auto& animator = go.AddComponent<engine::anim::Animator>();
    if (controller) animator.SetController(controller);
    return animator;
}

// The animator is added first because the driver at the end points to it, as it does to the crown,
// stars and hand made in between.
void BuildCharacter(engine::GameObject& root, const ControllerPtr& standard, const ControllerPtr& newer) {
    auto& animator = AddAnimator(root, standard);
    // The body's own material: the meteor tint changes its colour.
    Child(root, "Body").AddComponent<engine::render::SkinnedMeshRenderer>().SetSharedMaterial(
        engine::render::Material::Create("Standard"));
    engine::GameObject& crown = Child(root, "Crown");
    // Crown and stars start inactive; the driver holds references to them so that they can be
    // switched later.
    crown.SetActive(false);
    engine::GameObject& stars = Child(root, "HeadStars");
    stars.SetActive(false);
    engine::GameObject& hand = Child(root, "FloatieInHand");
    // The pose of a floatie held in the hand.
    engine::GameObject& marker = Child(hand, "FloatiePose");
    // This pose is relative to the hand: shifted 0.25 along x and 0.1 along z, rolled 80 degrees
    // about z and shrunk to 0.6 of the size.
    marker.transform().SetLocalPosition(engine::Vector3(0.25f, 0.0f, 0.1f));
    marker.transform().SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 80.0f));
    marker.transform().SetLocalScale(engine::Vector3(0.6f));
    auto& driver = root.AddComponent<HumanoidController>();
    driver.animator = &animator;
    // The second state machine is only stored here; the animator starts with the standard one.
    driver.newCharacterAnimationController = newer;
    driver.Crown = &crown;
    driver.HeadStarEffects = &stars;
    driver.FloatieInHand = &hand.transform();
}

void BuildFloatie(engine::GameObject& root, const ControllerPtr& controller) {
    AddAnimator(root, controller);
    Child(root, "Ring").AddComponent<engine::render::MeshRenderer>();
    root.AddComponent<TransportBuoy>();
}

void BuildGlider(engine::GameObject& root, const ControllerPtr& controller) {
    auto& animator = AddAnimator(root, controller);
    Child(root, "Wing").AddComponent<engine::render::MeshRenderer>();
    engine::GameObject& effects = Child(root, "Effects");
    // Only this group starts hidden; LeftRightEffects is left active.
    effects.SetActive(false);
    engine::GameObject& sideEffects = Child(root, "LeftRightEffects");
    root.AddComponent<TransportGlider>();
    auto& glider = root.AddComponent<GliderController>();
    glider.anim = &animator;
    glider.GliderEffects = &effects;
    glider.GliderLeftRightEffects = &sideEffects;
}

}  // namespace

// Loads in three stages: read the text, check it into a JSON document, build the controller. A
// failure in the first two returns null. An error from the third is logged and the result is
// passed on as FromJson gave it.
ControllerPtr RacerModels::LoadController(std::string_view file) {
    const auto text = engine::storage::DataFolder::App().ReadText(file);
    if (!text) {
        engine::Log::Error("RacerModels: " + std::string(file) + " not found in the data folder.");
        return nullptr;
    }
    engine::json::Value document;
    if (!Trevant::Common::Utils::CheckDataText("RacerModels", file, *text, document)) return nullptr;
    std::string error;
    auto controller = engine::anim::AnimatorController::FromJson(document, &error);
    if (!error.empty()) engine::Log::Error("RacerModels: " + std::string(file) + ": " + error);
    return controller;
}

void RacerModels::Register(engine::TemplateRegistry& templates, const Trevant::Features::Cards::CardConfiguration& cards) {
    // Loaded before the loops, so all cards of a kind share one state machine however many there
    // are. A failed load does not stop the registration.
    const ControllerPtr standard = LoadController(HumanoidAnimatorFile);
    const ControllerPtr newer = LoadController(HumanoidAnimatorNewFile);
    const ControllerPtr floatie = LoadController(FloatieAnimatorFile);
    const ControllerPtr glider = LoadController(GliderAnimatorFile);
    for (const auto& card : cards.Characters())
        if (!templates.Contains(card->viewId))
            templates.Register(card->viewId, [standard, newer](engine::GameObject& root) {
                BuildCharacter(root, standard, newer);
            });
    for (const auto& card : cards.Floaties())
        if (!templates.Contains(card->viewId))
            templates.Register(card->viewId, [floatie](engine::GameObject& root) { BuildFloatie(root, floatie); });
    for (const auto& card : cards.Gliders())
        if (!templates.Contains(card->viewId))
            templates.Register(card->viewId, [glider](engine::GameObject& root) { BuildGlider(root, glider); });
}

}  // namespace Controller
