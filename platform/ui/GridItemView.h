#pragma once

#include "platform/runtime/Component.h"
#include "platform/ui/GridItemData.h"

#include <memory>

namespace engine::ui {

class RectTransform;

// Base of the views a pooled scroll grid binds to its items. Views are reused for other items as
// the grid scrolls or is re-sorted, so SetData must fully replace what the view shows and what
// it listens to.
class GridItemView : public Component {
public:
    GridItemView() = default;
    GridItemView(const GridItemView&) = default;

    virtual void SetData(GridItemData& data) { (void)data; }

    // The item bound now (null while unbound) and its index in the grid.
    GridItemData* data() const { return data_.get(); }
    int itemIndex() const { return index_; }
    RectTransform& rectTransform() const;

private:
    friend class ScrollGrid;
    std::shared_ptr<GridItemData> data_;
    int index_ = -1;
};

}  // namespace engine::ui
