#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/Bounds.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"

namespace engine::render {

class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A perspective camera looking along its transform's +Z. Viewport points run 0..1 from the
// bottom left, screen points in pixels of the screen (or of the target texture), and the z of
// both is the distance in front of the camera.
class Camera : public Component {
public:
    Camera();
    Camera(const Camera& other);
    ~Camera() override;

    // Vertical, in degrees.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float d) { near_ = d; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float d) { far_ = d; }
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    const Color& backgroundColor() const { return background_; }
    void SetBackgroundColor(const Color& c) { background_ = c; }
    const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { target_ = std::move(texture); }

    // Width / height of the target texture, or of the screen, unless set.
    float aspect() const;
    void SetAspect(float aspect) { aspectOverride_ = aspect; }
    void ResetAspect() { aspectOverride_ = 0.0f; }
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    // From the near plane through the point.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    // The frustum at the camera's present pose, read once for many boxes.
    struct Frustum {
        Quaternion toLocal;
        Vector3 origin{0.0f};
        float tanX = 0.0f;
        float tanY = 0.0f;
        float nearPlane = 0.0f;
        float farPlane = 0.0f;

        // True when the box meets the frustum.
        bool Meets(const Bounds& worldBounds) const;
    };
    Frustum CurrentFrustum() const;
    // True when the box meets the view frustum.
    bool IsVisible(const Bounds& worldBounds) const { return CurrentFrustum().Meets(worldBounds); }
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ & (1 << layer)) != 0; }

    // Raised after the camera has rendered, in the render-state pass of each frame.
    Event<Camera&>& onPostRender() { return onPostRender_; }
    // Frames rendered so far.
    int renderCount() const { return renderCount_; }
    // A rectangle of the last frame as 8-bit RGBA (headless: the target texture's pixels, or the
    // clear colour).
    std::vector<Color32> CapturePixels(int x, int y, int width, int height) const;

    // The first enabled camera on an active object tagged "MainCamera", in search order.
    static Camera* main();
    // Enabled cameras on active objects, in search order.
    static std::vector<Camera*> allCameras();

    // Called by the render-state pass.
    void RenderFrame();

private:
    Vector3 ToLocal(const Vector3& world) const;
    float TanHalfFov() const;

    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float depth_ = 0.0f;
    int cullingMask_ = ~0;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color background_{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    std::shared_ptr<RenderTexture> target_;
    float aspectOverride_ = 0.0f;
    Event<Camera&> onPostRender_;
    int renderCount_ = 0;
};

}  // namespace engine::render
