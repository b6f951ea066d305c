/*
 * Fits the panel to the device's safe area by anchors, redoing the work only when that area
 * differs from the last one applied.
 */
#include "ui/screen/SafeArea.h"

#include "platform/input/Screen.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

float SafeArea::GetApproximateTopHeight() const {
    const engine::input::ScreenRect area = engine::input::Screen::safeArea();
    // y counts from the bottom. On a 2400-high screen, an area with y 60 and height 2220 leaves
    // 120 pixels on top, or 80 units at a canvas scale of 1.5.
    const float inset = static_cast<float>(engine::input::Screen::height()) - (area.y + area.height);
    if (inset <= 0.0f) return 0.0f;
    const engine::ui::Canvas* canvas = engine::ui::Canvas::FindEnclosing(gameObject());
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    return scale > 0.0f ? inset / scale : inset;
}

void SafeArea::Apply() {
    const engine::input::ScreenRect area = engine::input::Screen::safeArea();
    if (area == applied) return;
    applied = area;
    engine::ui::RectTransform* rect = GetComponent<engine::ui::RectTransform>();
    const float width = static_cast<float>(engine::input::Screen::width());
    const float height = static_cast<float>(engine::input::Screen::height());
    if (!rect || width <= 0.0f || height <= 0.0f) return;
    // Pixels become fractions of the screen: the same area gives y anchors of 0.025 and 0.95. The
    // zero size delta then puts the panel's edges exactly on them.
    rect->SetAnchors(engine::Vector2(area.x / width, area.y / height),
                     engine::Vector2((area.x + area.width) / width, (area.y + area.height) / height));
    rect->SetSizeDelta(engine::Vector2(0.0f));
    rect->SetAnchoredPosition(engine::Vector2(0.0f));
}
