#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

#include <memory>

namespace engine::render {
class Camera;
class RenderTexture;
}

namespace engine::ui {

// Shows a 3D scene in the UI: a camera renders the layers of `cullingMask` into a render target
// that the raw image on this object displays. Headless this is state: the camera's target, the
// image's texture and the mask. The target is sized `resolution`, or by the rect in screen pixels
// when that is zero.
class UiSceneView : public Component {
public:
    UiSceneView() = default;
    UiSceneView(const UiSceneView& other);

    render::Camera* camera() const { return camera_.get(); }
    void SetCamera(render::Camera* camera);
    int cullingMask = ~0;
    Vector2Int resolution{0, 0};

    // Makes the target and connects camera and image (again, after a size change).
    void Setup();
    // Disconnects them and drops the target.
    void Release();
    const std::shared_ptr<render::RenderTexture>& target() const { return target_; }

protected:
    void OnEnable() override;

private:
    Ref<render::Camera> camera_;
    std::shared_ptr<render::RenderTexture> target_;
};

}  // namespace engine::ui
