#pragma once

namespace engine::ui {

class RectTransform;

// Layout rebuilds. A rebuild runs over a layout root's subtree: sizes are gathered bottom-up and
// set top-down, first horizontally, then vertically. The root of a changed rect is the topmost
// ancestor reached through an unbroken chain of parents that hold layout groups.
class LayoutRebuilder {
public:
    // Queues the layout that `rect` belongs to for the next pre-render pass.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Rebuilds the layout of `rect`'s subtree now.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
};

}  // namespace engine::ui
