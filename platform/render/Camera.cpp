/*
 * Projects points between world, viewport and screen space, tests boxes against the view volume
 * and finds cameras in the world. World points pass through the camera's local space, where z is
 * the depth in front of it; viewport x and y run from 0 to 1 across the view, and screen
 * coordinates are those times the pixel size. The conversions share the tangent of half the field
 * of view and the aspect, which follows the target's size or, without one, the screen's.
 * Constructors enter the camera in the render system and the destructor takes it out, because
 * main() reads that list of pointers.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Screen.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"

namespace engine::render {

Camera::Camera() { RenderSystem::Current().Register(this); }

// Fields are copied by hand, so a new one must be added to this list too. renderCount_ is left
// out: a copy does not take over the count. The copy registers under its own address.
Camera::Camera(const Camera& other)
    : Component(other),
      fieldOfView_(other.fieldOfView_),
      near_(other.near_),
      far_(other.far_),
      depth_(other.depth_),
      cullingMask_(other.cullingMask_),
      clearFlags_(other.clearFlags_),
      background_(other.background_),
      target_(other.target_),
      aspectOverride_(other.aspectOverride_) {
    RenderSystem::Current().Register(this);
}

Camera::~Camera() {
    if (RenderSystem* system = RenderSystem::Find()) system->Unregister(this);
}

int Camera::pixelWidth() const { return target_ ? target_->width() : input::Screen::width(); }
int Camera::pixelHeight() const { return target_ ? target_->height() : input::Screen::height(); }

float Camera::aspect() const {
    // Only a positive override counts; zero or less means the aspect comes from the pixel size,
    // for example 1920 by 1080 gives about 1.78.
    if (aspectOverride_ > 0.0f) return aspectOverride_;
    const int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

// The field of view is the full vertical angle in degrees: 60 gives tan 30, about 0.577, the half
// height of the view at depth 1.
float Camera::TanHalfFov() const { return std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad); }

Vector3 Camera::ToLocal(const Vector3& world) const {
    const Transform& t = transform();
    // Only position and rotation enter, so the transform's scale does not change the view.
    return glm::inverse(t.rotation()) * (world - t.position());
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 local = ToLocal(world);
    const float tanHalf = TanHalfFov();
    const float z = local.z;
    // A point level with the camera has no projection, and dividing by its depth would blow up; it
    // gets the view's centre at depth 0. Points behind keep their negative z and come out
    // mirrored, so callers must check z before using x and y.
    if (std::fabs(z) < 1e-12f) return Vector3(0.5f, 0.5f, 0.0f);
    const float x = local.x / (z * tanHalf * aspect());
    const float y = local.y / (z * tanHalf);
    return Vector3(0.5f + 0.5f * x, 0.5f + 0.5f * y, z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float tanHalf = TanHalfFov();
    const float z = viewport.z;
    // Undoes WorldToViewportPoint: with tanHalf and aspect 1, local (1, 0, 2) maps to viewport
    // (0.75, 0.5, 2), and here (0.75 * 2 - 1) * 2 gives x = 1 again. At z = 0 every viewport point
    // lands on the camera's position.
    const Vector3 local((viewport.x * 2.0f - 1.0f) * z * tanHalf * aspect(), (viewport.y * 2.0f - 1.0f) * z * tanHalf, z);
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return Vector3(viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()),
                   viewport.z);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    // At least 1, so that a target or screen of no size does not divide by zero.
    const float w = static_cast<float>(std::max(1, pixelWidth()));
    const float h = static_cast<float>(std::max(1, pixelHeight()));
    return Vector3(screen.x / w, screen.y / h, screen.z);
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    // The ray starts on the near plane, not at the camera, so distances along it count from there.
    // The z passed in is ignored.
    const Vector3 onNear = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, near_));
    const Vector3 onFar = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, far_));
    return Ray{onNear, Vec::Normalize(onFar - onNear)};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

// A snapshot by value: once the camera moves or its lens changes, a new one must be taken.
Camera::Frustum Camera::CurrentFrustum() const {
    const Transform& t = transform();
    Frustum f;
    f.toLocal = glm::inverse(t.rotation());
    f.origin = t.position();
    f.tanY = TanHalfFov();
    f.tanX = f.tanY * aspect();
    f.nearPlane = near_;
    f.farPlane = far_;
    return f;
}

// May answer true for a box that misses the view, such as a large one past a corner that no single
// plane shuts out, but does not reject one that reaches into it.
bool Camera::Frustum::Meets(const Bounds& b) const {
    Vector3 corners[8];
    const Vector3 lo = b.min();
    const Vector3 hi = b.max();
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the corner: i = 5 takes hi.x, lo.y and hi.z.
        const Vector3 c((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        corners[i] = toLocal * (c - origin);
    }
    // A box is culled when all its corners lie outside one plane of the frustum.
    auto allOutside = [&](auto outside) {
        for (const Vector3& c : corners)
            if (!outside(c)) return false;
        return true;
    };
    const float tx = tanX;
    const float ty = tanY;
    if (allOutside([&](const Vector3& c) { return c.z < nearPlane; })) return false;
    if (allOutside([&](const Vector3& c) { return c.z > farPlane; })) return false;
    // The view's half width at depth z is z * tx: with tx = 1, a corner at x = 3, z = 2 is
    // outside. Comparisons are strict, so a box just touching a plane is kept.
    if (allOutside([&](const Vector3& c) { return c.x > c.z * tx; })) return false;
    if (allOutside([&](const Vector3& c) { return -c.x > c.z * tx; })) return false;
    if (allOutside([&](const Vector3& c) { return c.y > c.z * ty; })) return false;
    if (allOutside([&](const Vector3& c) { return -c.y > c.z * ty; })) return false;
    return true;
}

std::vector<Color32> Camera::CapturePixels(int x, int y, int width, int height) const {
    std::vector<Color32> out;
    if (width <= 0 || height <= 0) return out;
    out.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Row by row, so pixel (x + i, y + j) is at j * width + i. Without a target that has width,
    // the background colour fills the result.
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            out.push_back(target_ && target_->width() > 0 ? target_->PixelAt(x + i, y + j) : Color32(background_));
    return out;
}

void Camera::RenderFrame() {
    ++renderCount_;
    // Skybox clears to the plain background colour as well; other flags leave the target's earlier
    // content. The frame is counted even without a target.
    if (target_ && (clearFlags_ == CameraClearFlags::SolidColor || clearFlags_ == CameraClearFlags::Skybox))
        target_->Clear(background_);
}

namespace {

// True when the scene walk of the world meets `go`: it is active, and its root is one of a loaded
// scene's roots.
bool Walked(const GameObject& go) {
    if (!go.activeInHierarchy()) return false;
    const GameObject* root = &go;
    while (const GameObject* parent = root->parentObject()) root = parent;
    const World* world = World::Current();
    const World::SceneData* scene = world ? world->FindScene(root->scene().handle()) : nullptr;
    return scene && std::find(scene->roots.begin(), scene->roots.end(), root) != scene->roots.end();
}

}  // namespace

Camera* Camera::main() {
    // The world's cameras are few and the scene walk meets thousands of components: when one
    // camera at most qualifies, it is the answer without the walk. With two, the walk's order decides.
    if (const RenderSystem* system = RenderSystem::Find()) {
        Camera* only = nullptr;
        int qualifying = 0;
        for (Camera* cam : system->cameras())
            if (cam->enabled() && cam->gameObject().activeInHierarchy() && cam->gameObject().CompareTag("MainCamera")) {
                only = cam;
                ++qualifying;
            }
        if (qualifying == 0) return nullptr;
        // Cameras register wherever their object lives, so the only candidate may lie outside the
        // loaded scenes, where the walk would not find it.
        if (qualifying == 1) return Walked(only->gameObject()) ? only : nullptr;
    }
    Camera* found = nullptr;
    detail::VisitComponents(
        [&found](Component& c) {
            auto* cam = dynamic_cast<Camera*>(&c);
            if (cam && cam->enabled() && cam->gameObject().CompareTag("MainCamera")) {
                found = cam;
                // Stops at the first match, which makes the walk's order decide between several.
                return false;
            }
            return true;
        },
        false);
    return found;
}

// Goes by the walk instead of the render system's list, so the cameras come in walk order and
// those outside the loaded scenes are left out.
std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    detail::VisitComponents(
        [&out](Component& c) {
            if (auto* cam = dynamic_cast<Camera*>(&c); cam && cam->enabled()) out.push_back(cam);
            return true;
        },
        false);
    return out;
}

}  // namespace engine::render
