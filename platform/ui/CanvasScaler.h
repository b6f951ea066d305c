#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

namespace engine::ui {

class Canvas;

// Sets its root canvas's scale factor from the screen. Constant pixel size uses `scaleFactor`;
// scale with screen size compares the screen with the reference resolution: matching blends
// between the width ratio (match 0) and the height ratio (match 1) on a log scale, expand takes
// the smaller ratio and shrink the larger.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    float referencePixelsPerUnit = 100.0f;

    // The scale factor for a screen of that size.
    float ComputeScaleFactor(int screenWidth, int screenHeight) const;
    void ApplyTo(Canvas& canvas, int screenWidth, int screenHeight) const;
    // Applies to the canvas on this object now.
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
};

}  // namespace engine::ui
