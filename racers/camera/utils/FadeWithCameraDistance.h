#pragma once

#include "platform/render/Renderer.h"
#include "platform/runtime/Math.h"
#include "platform/ui/CanvasGroup.h"
#include "racers/camera/utils/CameraDistanceComponent.h"

namespace Utils {

// Fades a canvas group (UI) or a renderer's own material (world object) by camera distance.
class FadeWithCameraDistance : public CameraDistanceComponent {
public:
    bool isUI = true;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::render::Renderer> _render;
    engine::Vector2 _distanceRange{50.0f, 300.0f};
    engine::Vector2 _alphaRange{0.0f, 1.0f};

    bool IsWorldObject() const { return !isUI; }

protected:
    void Apply(engine::render::Camera& camera, float distance) override;
};

}  // namespace Utils
