#pragma once

#include "platform/runtime/Ref.h"
#include "platform/runtime/World.h"

#include <vector>

namespace engine::ui {

class Canvas;
class Graphic;
class LayoutGroup;
class RectTransform;

// The UI of one world: the live canvases and graphics, and the frame work.
// - Input phase (after the input is sampled): root canvases follow the screen, then the event
//   system dispatches pointer events.
// - Pre-render phase: root canvases follow the screen, dirty layouts are rebuilt (also layout
//   groups whose children changed), then dirty graphics rebuild their meshes.
class UiSystem {
public:
    explicit UiSystem(World& world);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The current world's UI, created on first use; Find does not create it.
    static UiSystem& Get();
    static UiSystem* Find();

    // ---- registries (components register themselves while enabled) ----
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    void Register(Graphic& graphic);
    void Unregister(Graphic& graphic);
    void Register(LayoutGroup& group);
    void Unregister(LayoutGroup& group);
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    const std::vector<Graphic*>& graphics() const { return graphics_; }

    // ---- dirty work ----
    void MarkGraphicDirty(Graphic& graphic);
    // A layout root to rebuild in the next pre-render pass (see LayoutRebuilder).
    void MarkLayoutRootDirty(RectTransform& root);
    bool IsLayoutRootDirty(const RectTransform& root) const;
    void OnRectChanged(RectTransform& rect);
    bool rebuildingLayout() const { return rebuildingLayout_ > 0; }

    // ---- passes ----
    // Root canvases take the current screen size and scale.
    void UpdateCanvases();
    // Rebuilds dirty layouts now; with `scanChildren`, layout groups whose children changed count
    // as dirty too.
    void RebuildLayouts(bool scanChildren = true);
    // Rebuilds dirty graphics now.
    void RebuildGraphics();
    // The whole pre-render UI work on demand (what a forced canvas update runs).
    void RunPreRender();

    int layoutRebuildCount() const { return layoutRebuilds_; }
    int graphicRebuildCount() const { return graphicRebuilds_; }

private:
    friend class LayoutRebuilder;

    World* world_;
    PhaseHandle inputPhase_;
    PhaseHandle preRenderPhase_;
    std::vector<Canvas*> canvases_;
    std::vector<Graphic*> graphics_;
    std::vector<Graphic*> dirtyGraphics_;
    std::vector<Graphic*> rebuildingGraphics_;
    std::vector<LayoutGroup*> layoutGroups_;
    std::vector<Ref<RectTransform>> dirtyLayouts_;
    std::vector<Ref<RectTransform>> rebuildingLayouts_;
    int rebuildingLayout_ = 0;
    int layoutRebuilds_ = 0;
    int graphicRebuilds_ = 0;
};

}  // namespace engine::ui
