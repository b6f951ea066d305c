/*
 * Turns camera distance into an alpha and writes it to a canvas group or to a renderer's material.
 */
#include "racers/camera/utils/FadeWithCameraDistance.h"

#include "platform/render/Material.h"
#include "racers/DistanceUtils.h"

namespace Utils {

void FadeWithCameraDistance::Apply(engine::render::Camera&, float distance) {
    const float m = DistanceUtils::GetMappedValue(distance, _distanceRange, _alphaRange);
    const float alpha = engine::Mathf::Lerp(_alphaRange.x, _alphaRange.y, engine::Mathf::Clamp01(m));
    if (isUI) {
        if (auto* group = _canvasGroup.get()) group->SetAlpha(alpha);
        // In UI mode the renderer is left alone, even when the canvas group is missing.
        return;
    }
    if (auto* renderer = _render.get()) {
        const auto material = renderer->material();
        if (!material) return;
        // Only alpha changes; the material keeps its red, green and blue.
        engine::Color color = material->color();
        color.a = alpha;
        material->SetColor(color);
    }
}

}  // namespace Utils
