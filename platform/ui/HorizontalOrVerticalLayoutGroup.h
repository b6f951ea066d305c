#pragma once

#include "platform/ui/LayoutGroup.h"

namespace engine::ui {

// Children in a row or a column, `spacing` apart. With control child size the group sets the
// children's sizes from their layout sizes (and, with force expand, lets them share the surplus);
// otherwise it only places them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandWidth(bool value) { SetFlag(forceExpand_[0], value); }
    void SetChildForceExpandHeight(bool value) { SetFlag(forceExpand_[1], value); }
    bool childControlWidth() const { return controlSize_[0]; }
    bool childControlHeight() const { return controlSize_[1]; }
    void SetChildControlWidth(bool value) { SetFlag(controlSize_[0], value); }
    void SetChildControlHeight(bool value) { SetFlag(controlSize_[1], value); }
    bool reverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool value) { SetFlag(reverse_, value); }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void SetFlag(bool& flag, bool value);
    void GetChildSizes(const RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;

    float spacing_ = 0.0f;
    bool forceExpand_[2] = {true, true};
    bool controlSize_[2] = {true, true};
    bool reverse_ = false;
};

}  // namespace engine::ui
