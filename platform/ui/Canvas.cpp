/*
 * Works out which canvas governs a nested one and fits root canvases to the screen. Mode, world
 * camera and scale factor are read from the topmost enabled canvas, while the setters here write
 * the canvas's own field and, when it is active, call UpdateRootPlacement. That method lets an
 * enabled CanvasScaler choose the factor, then sizes the rect and places the transform. Enabling
 * registers the canvas with UiSystem and places it at once; disabling unregisters it.
 */
#include "platform/ui/Canvas.h"

#include "platform/render/Camera.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/input/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiSystem.h"

#include <cmath>

namespace engine::ui {

RenderMode Canvas::renderMode() const {
    const Canvas* root = rootCanvas();
    // The topmost canvas is its own root, so this recursion goes one level deep at most.
    return root == this ? renderMode_ : root->renderMode();
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    if (isActiveAndEnabled()) UpdateRootPlacement(input::Screen::width(), input::Screen::height());
}

render::Camera* Canvas::worldCamera() const {
    const Canvas* root = rootCanvas();
    return root == this ? worldCamera_.get() : root->worldCamera();
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root == this ? scaleFactor_ : root->scaleFactor();
}

void Canvas::SetScaleFactor(float factor) {
    // Written as a negated test so that NaN is refused along with zero and negatives;
    // UpdateRootPlacement divides the screen size by this factor.
    if (!(factor > 0.0f) || !std::isfinite(factor)) return;
    scaleFactor_ = factor;
    if (isActiveAndEnabled()) UpdateRootPlacement(input::Screen::width(), input::Screen::height());
}

Canvas* Canvas::FindEnclosing(const GameObject& object) {
    for (const GameObject* go = &object; go; go = go->parentObject()) {
        for (std::size_t i = 0; i < go->componentCount(); ++i) {
            if (auto* c = ComponentAs<Canvas>(go->componentAt(i)); c && c->enabled()) return c;
        }
    }
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    const GameObject* parent = gameObject().parentObject();
    // The search starts at the parent because starting here would find this canvas itself.
    return !parent || FindEnclosing(*parent) == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (const GameObject* go = gameObject().parentObject(); go; go = go->parentObject()) {
        // Each enabled canvas found replaces the one before, so the topmost wins; with none above,
        // the result is this canvas, even if it is disabled.
        for (std::size_t i = 0; i < go->componentCount(); ++i)
            if (auto* c = ComponentAs<Canvas>(go->componentAt(i)); c && c->enabled()) root = c;
    }
    return const_cast<Canvas*>(root);
}

const Canvas* Canvas::sortingCanvas() const {
    for (const GameObject* go = &gameObject(); go; go = go->parentObject()) {
        for (std::size_t i = 0; i < go->componentCount(); ++i) {
            auto* c = ComponentAs<Canvas>(go->componentAt(i));
            // The first match going up wins: a plain canvas inside an overriding one sorts with
            // that one, not with the root.
            if (c && c->enabled() && (c->overrideSorting_ || c->isRootCanvas())) return c;
        }
    }
    // Reached only when no enabled canvas sits on this object or above it.
    return this;
}

RectTransform& Canvas::rectTransform() const {
    RectTransform* rt = GetComponent<RectTransform>();
    // Adds the component when it is missing, so even this const getter can change the object;
    // Awake calls it for that effect.
    if (!rt) rt = &gameObject().AddComponent<RectTransform>();
    return *rt;
}

Vector2 Canvas::size() const { return rectTransform().rect().size(); }

render::Camera* Canvas::eventCamera() const {
    const RenderMode mode = renderMode();
    if (mode == RenderMode::ScreenSpaceOverlay) return nullptr;
    render::Camera* camera = worldCamera();
    // A world-space canvas without its own camera is seen through the main camera.
    if (!camera && mode == RenderMode::WorldSpace) camera = render::Camera::main();
    return camera;
}

void Canvas::ForceUpdateCanvases() {
    if (UiSystem* ui = UiSystem::Find()) ui->RunPreRender();
}

void Canvas::UpdateRootPlacement(int screenWidth, int screenHeight) {
    if (!isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
    // The scaler must run before scaleFactor_ is read below, because ApplyTo may overwrite it.
    if (CanvasScaler* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        scaler->ApplyTo(*this, screenWidth, screenHeight);
    const float s = scaleFactor_;
    // A 1920 x 1080 screen at factor 2 gives a canvas of 960 x 540 units, which the local scale of
    // 2 turns back into screen pixels.
    const Vector2 canvasSize(static_cast<float>(screenWidth) / s, static_cast<float>(screenHeight) / s);
    RectTransform& rt = rectTransform();
    rt.SetAnchors(Vector2(0.0f), Vector2(0.0f));
    rt.SetPivot(Vector2(0.5f));
    rt.SetSizeDelta(canvasSize);
    Transform& t = transform();
    Vector3 position;
    Quaternion rotation;
    float worldHeight = 0.0f;
    if (renderMode_ == RenderMode::ScreenSpaceCamera && worldCamera_ &&
        UiCamera::CanvasPlane(worldCamera_.get(), planeDistance_, position, rotation, worldHeight)) {
        // World units per canvas unit: a plane 10 units high over a canvas height of 500 gives
        // 0.02.
        const float k = worldHeight / canvasSize.y;
        t.SetPositionAndRotation(position, rotation);
        if (!(t.localScale() == Vector3(k))) t.SetLocalScale(Vector3(k));
        return;
    }
    // Overlay mode, and camera mode when no plane could be obtained. The pivot is central, so the
    // canvas sits at mid-screen, (960, 540) for 1920 x 1080.
    t.SetPositionAndRotation(Vector3(screenWidth * 0.5f, screenHeight * 0.5f, 0.0f), Quat::identity);
    if (!(t.localScale() == Vector3(s))) t.SetLocalScale(Vector3(s));
}

void Canvas::SetWorldCamera(render::Camera* camera) {
    worldCamera_ = UiCamera::MakeRef(camera);
    if (isActiveAndEnabled()) UpdateRootPlacement(input::Screen::width(), input::Screen::height());
}

void Canvas::Awake() { rectTransform(); }

void Canvas::OnEnable() {
    UiSystem::Get().Register(*this);
    UpdateRootPlacement(input::Screen::width(), input::Screen::height());
}

void Canvas::OnDisable() {
    if (UiSystem* ui = UiSystem::Find()) ui->Unregister(*this);
}

}  // namespace engine::ui
