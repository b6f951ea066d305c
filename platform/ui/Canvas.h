#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

namespace engine::render {
class Camera;
}

namespace engine::ui {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a UI tree. A root canvas in a screen mode covers the screen: its rect is the
// screen size divided by the scale factor. An overlay canvas lives in screen pixels (its world
// space is the screen) and draws above the others; a camera canvas sits `planeDistance` in front
// of its camera (without a camera it behaves as an overlay); a world-space canvas is placed by
// its own transform. Nested canvases inherit the root's mode and draw with it unless they
// override the sorting.
class Canvas : public Component {
public:
    Canvas() = default;
    Canvas(const Canvas&) = default;

    RenderMode renderMode() const;
    void SetRenderMode(RenderMode mode);
    render::Camera* worldCamera() const;
    void SetWorldCamera(render::Camera* camera);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }
    // Draw order among canvases: higher draws (and receives the pointer) on top.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    // Screen pixels per canvas unit (a nested canvas reports its root's).
    float scaleFactor() const;
    void SetScaleFactor(float factor);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float ppu) { referencePixelsPerUnit_ = ppu; }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The canvas whose order this one draws with: itself when root or overriding, else its
    // nearest such ancestor.
    const Canvas* sortingCanvas() const;
    // Size in canvas units.
    Vector2 size() const;
    RectTransform& rectTransform() const;
    // The camera pointer events go through: none for overlay (and camera mode without a camera);
    // for world space its camera, or the main camera.
    render::Camera* eventCamera() const;

    // The nearest enabled canvas on the object or its parents.
    static Canvas* FindEnclosing(const GameObject& object);
    // Rebuilds dirty layouts and graphics of every canvas now.
    static void ForceUpdateCanvases();

    // Root canvases in screen modes follow the screen (called by the UI each frame).
    void UpdateRootPlacement(int screenWidth, int screenHeight);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasScaler;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<render::Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace engine::ui
