#pragma once

#include "platform/input/ScreenRect.h"
#include "platform/runtime/Component.h"

// The safe-area panel: fits its rectangle to the part of the screen the device leaves free of
// notches and rounded corners, and reports how much of the top that takes away.
class SafeArea : public engine::Component {
public:
    // The screen's top inset in canvas units, 0 when nothing is cut off at the top.
    float GetApproximateTopHeight() const;

protected:
    void Awake() override { Apply(); }
    // The safe area changes only between frames (rotation, a new window size).
    void Update() override { Apply(); }

private:
    void Apply();

    engine::input::ScreenRect applied{-1.0f, -1.0f, -1.0f, -1.0f};
};
