#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"
#include "platform/ui/GridItemData.h"
#include "platform/ui/RectOffset.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine::ui {

class GridItemView;
class ScrollRect;

// A pooled grid over the scroll view on the same object. Items are laid out in lines of equal
// cells along the scroll axis (rows for vertical scrolling, columns for horizontal), and only the
// lines in view (plus one) have views: as the content scrolls, views are moved and bound to the
// items that come into view. The views come from one of two item templates (a registered
// template or a prototype object), the owner choosing which before the grid is built.
class ScrollGrid : public Component {
public:
    enum class Axis { Vertical, Horizontal };
    // Negative when a comes before b, positive when after, 0 when equal.
    using Comparison = std::function<int(const GridItemData& a, const GridItemData& b)>;

    ScrollGrid() = default;
    // A copy keeps the settings and items; it makes its own views.
    ScrollGrid(const ScrollGrid& other);

    // ---- templates ----
    void SetTemplates(Template primary, Template secondary = {});
    void SetTemplates(GameObject* primary, GameObject* secondary = nullptr);
    // Whether views come from the second template (when one is set); takes effect at the next
    // build, which then replaces the views.
    void SetUseSecondTemplate(bool value);
    bool usesSecondTemplate() const;

    // ---- layout ----
    Vector2 cellSize{200.0f, 200.0f};
    Vector2 spacing{0.0f, 0.0f};
    RectOffset padding;
    // Cells per line; 0 fits as many as the viewport's width (or height) allows.
    int cellsPerLine = 0;
    Axis axis = Axis::Vertical;

    // ---- items ----
    // Adds without laying out; Build (or refresh) shows them.
    void AddItem(std::shared_ptr<GridItemData> item, bool refresh = false);
    // Replaces the items and builds.
    void SetItems(std::vector<std::shared_ptr<GridItemData>> items);
    void Clear();
    const std::vector<std::shared_ptr<GridItemData>>& items() const { return items_; }
    int itemCount() const { return static_cast<int>(items_.size()); }
    int IndexOf(const GridItemData& item) const;

    // Sizes the content for the items, makes the views the viewport needs and binds them.
    void Build();
    // Binds every visible view again (after the items' contents changed).
    void Refresh();
    // Stable sort by the comparison; with refresh the views are rebound at once.
    void Sort(const Comparison& comparison, bool refresh = true);
    // Jumps the scroll view so the line of the item is centred (clamped to the scroll range).
    // False when the item is not in the grid.
    bool CenterOn(const GridItemData& item);

    // ---- state ----
    int lineCount() const;
    int cellsPerLineInUse() const;
    int firstVisibleLine() const { return firstLine_; }
    // The active views in pool order.
    std::vector<GridItemView*> activeViews() const;
    int poolSize() const { return static_cast<int>(views_.size()); }
    // The view bound to the item now, or null when it is out of view.
    GridItemView* ViewFor(const GridItemData& item) const;
    // SetData calls so far.
    int bindCount() const { return binds_; }
    ScrollRect* scrollRect() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { UpdateVisible(false); }

private:
    float Pitch() const;
    int VisibleLines() const;
    void LayoutContent();
    void EnsurePool(int size);
    void DestroyViews();
    void UpdateVisible(bool forceRebind);
    void Place(GridItemView& view, int index) const;
    GridItemView* MakeView();

    Template templates_[2];
    Ref<GameObject> prototypes_[2];
    bool useSecond_ = false;
    bool builtWithSecond_ = false;
    std::vector<std::shared_ptr<GridItemData>> items_;
    std::vector<Ref<GridItemView>> views_;
    Subscription scrollSubscription_;
    int firstLine_ = 0;
    int binds_ = 0;
    bool built_ = false;
    bool updating_ = false;
};

}  // namespace engine::ui
