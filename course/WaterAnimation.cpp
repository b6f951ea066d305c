/*
 * Dresses a water surface in the current water material and scrolls its texture on the fixed step.
 * Awake finds the renderer and the owning tube piece, whose travel direction decides which way the
 * texture runs. Start then lifts the surface slightly, and FixedUpdate moves the offset while the
 * plain material is in use.
 */
#include "course/WaterAnimation.h"

#include "course/ColorManager.h"
#include "course/TubeSceneController.h"
#include "debug/CheatsMenu.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/spline/PathGenerator.h"

void WaterAnimation::Awake() {
    if (!meshRenderer) meshRenderer = GetComponent<engine::render::MeshRenderer>();
    // Climbs from the parent upwards and stops at the nearest tube piece; _tube stays as it is if
    // already set.
    for (engine::Transform* t = transform().parent(); t && !_tube; t = t->parent())
        _tube = t->gameObject().GetComponent<TubeSceneController>();
    // The direction is read once here, so a piece has to be re-typed before this runs for the
    // texture to be flipped.
    if (_tube && (_tube->followDirection == engine::spline::Direction::Backward))
        if (auto* path = GetComponent<engine::spline::PathGenerator>()) path->SetUvScale(-path->uvScale());
    SetMaterial();
    _time = 0.0f;
}

void WaterAnimation::Start() { FixPosition(); }

void WaterAnimation::FixPosition() {
    // The lift is relative, so each further call raises the surface by another 0.01.
    transform().SetLocalPosition(transform().localPosition() + engine::Vector3(0.0f, 0.01f, 0.0f));
}

std::shared_ptr<engine::render::Material> WaterAnimation::GetMaterial() const {
    const ColorManager* colors = ColorManager::Instance();
    if (!colors) return nullptr;
    return *CheatsMenu::IWaterShaderEnabled ? colors->WaterAnimatedMaterial : colors->WaterMaterial;
}

void WaterAnimation::SetMaterial() {
    // The debug switch reaches surfaces under inactive objects too, before their creation hook.
    if (!meshRenderer) meshRenderer = GetComponent<engine::render::MeshRenderer>();
    std::shared_ptr<engine::render::Material> material = GetMaterial();
    if (material && meshRenderer) meshRenderer->SetSharedMaterial(std::move(material));
}

void WaterAnimation::FixedUpdate() {
    if (*CheatsMenu::IWaterShaderEnabled || !meshRenderer) return;
    const std::shared_ptr<engine::render::Material> material = meshRenderer->sharedMaterial();
    if (!material) return;
    // A surface without a tube piece scrolls the same way as one on a backward piece.
    const bool forward = _tube && !(_tube->followDirection == engine::spline::Direction::Backward);
    float a = _time * speed;
    if (!forward) a = -a;
    // Going forward at speed 1 with a y scale of 5, the offset climbs for about five seconds and
    // then restarts from 0.
    if (a > material->mainTextureScale().y) {
        a = 0.0f;
        _time = 0.0f;
    } else {
        _time += engine::Time::deltaTime();
    }
    // The offset goes to the shared material, so surfaces wearing the same one move together.
    material->SetMainTextureOffset(engine::Vector2(0.0f, a));
}
