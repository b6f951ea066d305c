#pragma once

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"

#include <string>
#include <string_view>

namespace engine::ui {

class InputField;
class ScrollRect;

// What a test reads of a widget.
struct WidgetState {
    bool found = false;
    bool active = false;         // active in the hierarchy
    float alpha = 1.0f;          // canvas groups above times the graphic's drawn alpha
    bool interactable = false;   // a selectable that takes the pointer
    std::string text;            // label, or input field text
    std::string spriteName;
    float fillAmount = 0.0f;
    float value = 0.0f;          // slider or scrollbar
    bool isOn = false;           // toggle
    Vector2 anchoredPosition{0.0f};
    Vector2 size{0.0f};
    Vector2 screenCenter{0.0f};  // the rect's centre on the screen
};

// Test controls for the UI of the current world. Clicks and drags go through the event system,
// at once (no frame needs to run).
class UiDriver {
public:
    // Press and release on the object itself (whatever covers it); false when nothing clicked.
    static bool Click(GameObject& object);
    // By path ("Canvas/Popup/OkButton", active objects only); logs an error when not found.
    static bool Click(std::string_view path);
    // Press and release at a screen point, through hit testing.
    static bool ClickAt(Vector2 screenPoint);
    static void PointerDown(Vector2 screenPoint);
    static void PointerMove(Vector2 screenPoint);
    static bool PointerUp(Vector2 screenPoint);
    static void Drag(Vector2 from, Vector2 to, int steps = 5);
    // Drags a scroll view from its centre by `delta` screen pixels (the first step, past the
    // drag threshold, starts the drag).
    static void DragScrollView(ScrollRect& scroll, Vector2 delta, int steps = 10);
    // Focuses the field and types the text as the player would; false when it cannot take text.
    static bool Type(InputField& field, std::string_view text);
    // Ends the edit (onEndEdit).
    static void EndEdit(InputField& field);
    static WidgetState State(const GameObject& object);
    static WidgetState State(std::string_view path);
    // The UI part of the pre-render pass: canvases, dirty layouts, dirty graphics.
    static void RunPreRender();
};

}  // namespace engine::ui
