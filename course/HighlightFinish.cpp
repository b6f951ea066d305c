/*
 * Sets the glow of a material from the player's horizontal distance. Awake removes the object when
 * the configuration turns the highlight off. Otherwise Start runs a routine that waits for the
 * player and its body, and Update does nothing until that routine has filled in both player and
 * material.
 */
#include "course/HighlightFinish.h"

#include <algorithm>

#include "core/startup/ABTestLoader.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "racers/CharRigidController.h"
#include "racers/PlayerController.h"

void HighlightFinish::Awake() {
    if (!ABTestLoader::GeneralConfigRecord().HighlightFinish) engine::Object::Destroy(gameObject());
}

void HighlightFinish::Start() { StartRoutine(FindPlayer()); }

namespace {
bool PlayerExists() { return engine::Object::FindObjectOfType<PlayerController>() != nullptr; }
}  // namespace

engine::Routine HighlightFinish::FindPlayer() {
    const engine::WaitUntil playerExists(&PlayerExists);
    co_await playerExists;
    engine::Ref<PlayerController> controller = engine::Object::FindObjectOfType<PlayerController>();
    const engine::WaitUntil bodyExists([controller] {
        // A player destroyed during the wait ends it too, which is why the controller is checked
        // again before use.
        return !controller || controller->GetComponentInChildren<Controller::CharRigidController>() != nullptr;
    });
    co_await bodyExists;
    if (!controller) co_return;
    player = &controller->GetComponentInChildren<Controller::CharRigidController>()->transform();
    if (auto* renderer = GetComponent<engine::render::MeshRenderer>()) material = renderer->material();
}

void HighlightFinish::Update() {
    if (!player || !material) return;
    const engine::Vector3 a = transform().position();
    const engine::Vector3 b = player->position();
    // Height is ignored: only x and z count.
    const float distance = glm::length(engine::Vector2(a.x - b.x, a.z - b.z));
    const float span = minMaxRange.y - minMaxRange.x;
    // With a range of 10 to 60, a distance of 35 gives 0.5 and a glow of 0.4. An empty range would
    // divide by zero, so it becomes a step from 0 to 1 at that distance.
    const float t = span != 0.0f ? (distance - minMaxRange.x) / span : (distance > minMaxRange.x ? 1.0f : 0.0f);
    material->SetFloat("_Glow", std::clamp(t, 0.0f, 1.0f) * MaxGlow);
}
