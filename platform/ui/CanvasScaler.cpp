/*
 * Derives the canvas scale factor from the screen size and stores it in the canvas.
 * UpdateRootPlacement calls ApplyTo before it uses the factor; Refresh starts from the other end
 * and asks an active canvas to place itself again.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float CanvasScaler::ComputeScaleFactor(int screenWidth, int screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f)
        return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    const float w = static_cast<float>(screenWidth) / referenceResolution.x;
    const float h = static_cast<float>(screenHeight) / referenceResolution.y;
    switch (screenMatchMode) {
        // The smaller ratio keeps the canvas at least as large as the reference on both axes;
        // Shrink keeps it no larger.
        case ScreenMatchMode::Expand: return std::min(w, h);
        case ScreenMatchMode::Shrink: return std::max(w, h);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    const float match = Mathf::Clamp01(matchWidthOrHeight);
    const float logW = std::log2(w);
    const float logH = std::log2(h);
    // Blending logarithms treats doubling and halving as equal opposites: ratios 2 and 0.5 at
    // match 0.5 give 1, where a plain average gives 1.25.
    return std::pow(2.0f, logW + (logH - logW) * match);
}

void CanvasScaler::ApplyTo(Canvas& canvas, int screenWidth, int screenHeight) const {
    const float factor = ComputeScaleFactor(screenWidth, screenHeight);
    // The stored factor only: the canvas places itself right after.
    if (factor > 0.0f && std::isfinite(factor)) canvas.scaleFactor_ = factor;
    canvas.referencePixelsPerUnit_ = referencePixelsPerUnit;
}

void CanvasScaler::Refresh() {
    if (Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->isActiveAndEnabled())
        canvas->UpdateRootPlacement(input::Screen::width(), input::Screen::height());
}

}  // namespace engine::ui
