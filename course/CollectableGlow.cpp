/*
 * Maps the camera's distance to a scale factor and an alpha on each LateUpdate; without a renderer
 * material only the scale changes.
 */
#include "course/CollectableGlow.h"

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Transform.h"
#include "platform/system/Mathf.h"
#include "racers/DistanceUtils.h"

void CollectableGlow::Awake() {
    if (auto* renderer = GetComponent<engine::render::Renderer>()) _glowMaterial = renderer->material();
}

void CollectableGlow::LateUpdate() {
    if (!_camera) _camera = engine::render::Camera::main();
    const engine::render::Camera* camera = _camera.get();
    if (!camera) return;
    const float d = glm::distance(camera->transform().position(), transform().position());
    // Captured once, before the first rescale, so that the factors do not compound from frame to
    // frame.
    if (!_initialScale) _initialScale = transform().localScale();
    const float f = DistanceUtils::GetMappedValue(d, _scaleDistanceRange, _scaleRange);
    transform().SetLocalScale(engine::Vector3(_initialScale->x * f, _initialScale->y, _initialScale->z * f));
    if (!_glowMaterial) return;
    const float a = DistanceUtils::GetMappedValue(d, _glowAlphaDistanceRange, _glowRange);
    // Skips the material write while the alpha has hardly moved; the initial -1 lets the first
    // value in the default range through.
    if (engine::system::Mathf::Approximately(a, _lastAppliedAlpha)) return;
    _glowMaterial->SetColor("_TintColor", engine::Color(_glowColor.r, _glowColor.g, _glowColor.b, a));
    _lastAppliedAlpha = a;
}
