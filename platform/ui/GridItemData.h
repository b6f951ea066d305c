#pragma once

namespace engine::ui {

// Base of the items a pooled scroll grid shows. The grid shares them with their owner.
class GridItemData {
public:
    virtual ~GridItemData() = default;
};

}  // namespace engine::ui
