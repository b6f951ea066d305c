/*
 * Links a camera, a render target and the raw image on the same object. Setup picks the size,
 * makes the target and hands it to both sides. Release undoes that, but only where our target is
 * still the one in use.
 */
#include "platform/ui/UiSceneView.h"

#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace engine::ui {

// target_ is left empty, so a copy makes its own target in Setup instead of sharing this one.
UiSceneView::UiSceneView(const UiSceneView& other)
    : Component(other), cullingMask(other.cullingMask), resolution(other.resolution), camera_(other.camera_) {}

void UiSceneView::SetCamera(render::Camera* camera) {
    if (render::Camera* old = camera_.get(); old && old != camera && old->targetTexture() == target_)
        old->SetTargetTexture(nullptr);
    camera_ = Ref<render::Camera>(camera);
    if (isActiveAndEnabled()) Setup();
}

void UiSceneView::Setup() {
    Vector2Int size = resolution;
    // One side at zero or below is enough to use the rect: 200 x 100 units at scale 1.5 give 300 x
    // 150 pixels.
    if (size.x <= 0 || size.y <= 0) {
        const RectTransform* rt = GetComponent<RectTransform>();
        const Canvas* canvas = Canvas::FindEnclosing(gameObject());
        const float scale = canvas ? canvas->scaleFactor() : 1.0f;
        const Vector2 pixels = rt ? rt->rect().size() * scale : Vector2(0.0f);
        size = Vector2Int(static_cast<int>(std::lround(pixels.x)), static_cast<int>(std::lround(pixels.y)));
    }
    // Without a usable size, an existing target and its links stay as they are.
    if (size.x <= 0 || size.y <= 0) return;
    // A target of the right size is kept, so repeated calls only reconnect it.
    if (!target_ || target_->width() != size.x || target_->height() != size.y)
        target_ = render::RenderTexture::Create(size.x, size.y);
    if (render::Camera* cam = camera_.get()) {
        cam->SetTargetTexture(target_);
        cam->SetCullingMask(cullingMask);
    }
    if (RawImage* image = GetComponent<RawImage>()) image->SetTexture(target_);
}

void UiSceneView::Release() {
    if (render::Camera* cam = camera_.get(); cam && cam->targetTexture() == target_) cam->SetTargetTexture(nullptr);
    if (RawImage* image = GetComponent<RawImage>(); image && image->texture() == target_) image->SetTexture(nullptr);
    target_.reset();
}

void UiSceneView::OnEnable() {
    if (camera_) Setup();
}

}  // namespace engine::ui
