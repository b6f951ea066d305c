/*
 * Stores size overrides for a rect and serves them through the interfaces that the layout code
 * reads. The setters share one path that marks the layout dirty only when a value really changes.
 * Enabling and disabling mark it too, because LayoutUtility and LayoutGroup skip disabled
 * components.
 */
#pragma once

#include "platform/runtime/Component.h"
#include "platform/ui/ILayoutElement.h"

namespace engine::ui {

// Overrides the sizes a rect reports to its parent's layout (a negative value leaves a size to
// the other elements), or takes the rect out of the layout.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool value) { Set(ignoreLayout_, value); }
    float minWidth() const override { return minWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredWidth() const override { return preferredWidth_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return layoutPriority_; }
    void SetMinWidth(float v) { Set(minWidth_, v); }
    void SetMinHeight(float v) { Set(minHeight_, v); }
    void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
    void SetPreferredHeight(float v) { Set(preferredHeight_, v); }
    void SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
    void SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }
    void SetLayoutPriority(int v) { Set(layoutPriority_, v); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    // Setting a field to the value it already holds queues no rebuild, so callers may set sizes
    // repeatedly.
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    void SetDirty();

    bool ignoreLayout_ = false;
    // LayoutUtility skips negative values, so a new element overrides no size until a setter gives
    // it 0 or more.
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    // LayoutUtility takes the value with the highest priority and, on a tie, the largest one.
    int layoutPriority_ = 1;
};

}  // namespace engine::ui
