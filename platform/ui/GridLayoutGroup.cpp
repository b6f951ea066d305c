/*
 * Arranges children in equal cells. The two CalculateLayoutInput methods report the space the grid
 * wants, then the two SetLayout methods apply it. SetLayoutHorizontal only fixes anchors and
 * sizes; both coordinates are written in SetLayoutVertical, since a flexible grid needs its final
 * width and height to count columns and rows.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine::ui {

void GridLayoutGroup::SetCellSize(Vector2 size) {
    if (cellSize_ == size) return;
    cellSize_ = size;
    SetDirty();
}
void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    if (spacing_ == spacing) return;
    spacing_ = spacing;
    SetDirty();
}
void GridLayoutGroup::SetStartCorner(Corner corner) {
    startCorner_ = corner;
    SetDirty();
}
void GridLayoutGroup::SetStartAxis(Axis axis) {
    startAxis_ = axis;
    SetDirty();
}
void GridLayoutGroup::SetConstraint(Constraint constraint) {
    constraint_ = constraint;
    SetDirty();
}
void GridLayoutGroup::SetConstraintCount(int count) {
    // Row and column counts are divided by this value, so it must not reach zero.
    constraintCount_ = std::max(1, count);
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren_.size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        // Rounds up: 7 children in 3 rows need (7 + 3 - 1) / 3 = 3 columns.
        minColumns = preferredColumns = (count + constraintCount_ - 1) / constraintCount_;
    } else {
        // A flexible grid can shrink to one column but prefers a roughly square shape: 7 children
        // give ceil(2.65) = 3 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    // Each column is counted with a gap after it, so one gap is taken off again: 3 columns of 100
    // with spacing 10 give 110 * 3 - 10 = 320 plus padding. The flexible size of -1 means no
    // opinion.
    SetLayoutInputForAxis(padding_.horizontal() + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          padding_.horizontal() + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1.0f,
                          0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren_.size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = (count + constraintCount_ - 1) / constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // The row count follows from the current width, so the horizontal layout has to be applied
        // before this runs. At width 320 without padding, cells of 100 and spacing 10 give 330.001
        // / 110, so 3 columns; the added 0.001 keeps rounding from losing a column that fits
        // exactly.
        const float width = rectTransform().rect().width;
        const int cellCountX = std::max(
            1, static_cast<int>(std::floor((width - padding_.horizontal() + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x))));
        minRows = (count + cellCountX - 1) / cellCountX;
    }
    const float minSpace = padding_.vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    for (RectTransform* child : rectChildren_) {
        child->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
        child->SetSizeDelta(cellSize_);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    const int count = static_cast<int>(rectChildren_.size());
    if (count == 0) return;
    const Vector2 size = rectTransform().rect().size();
    int cellCountX = 1, cellCountY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellCountX = constraintCount_;
        if (count > cellCountX) cellCountY = (count + cellCountX - 1) / cellCountX;
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellCountY = constraintCount_;
        if (count > cellCountY) cellCountX = (count + cellCountY - 1) / cellCountY;
    } else {
        cellCountX = cellSize_.x + spacing_.x <= 0.0f
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((size.x - padding_.horizontal() + spacing_.x + 0.001f) /
                                                                   (cellSize_.x + spacing_.x))));
        cellCountY = cellSize_.y + spacing_.y <= 0.0f
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((size.y - padding_.vertical() + spacing_.y + 0.001f) /
                                                                   (cellSize_.y + spacing_.y))));
    }
    // The corner's value holds two choices: the remainder picks left or right, the quotient upper
    // or lower. LowerRight = 3 gives 1 and 1.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int cellsPerMainAxis = 0, actualX = 0, actualY = 0;
    if (startAxis_ == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts only the cells in use, so alignment works on the visible block: 3 children with
        // room for 5 columns give actualX = 3 and one row. Wrapping still uses the full
        // cellsPerMainAxis.
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1, (count + cellsPerMainAxis - 1) / cellsPerMainAxis);
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1, (count + cellsPerMainAxis - 1) / cellsPerMainAxis);
    }
    const Vector2 required(actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                           actualY * cellSize_.y + (actualY - 1) * spacing_.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        int x = 0, y = 0;
        // With 4 cells per main axis, child 6 lands at x = 2, y = 1 when filling along rows, and
        // at x = 1, y = 2 when filling along columns.
        if (startAxis_ == Axis::Horizontal) {
            x = i % cellsPerMainAxis;
            y = i / cellsPerMainAxis;
        } else {
            x = i / cellsPerMainAxis;
            y = i % cellsPerMainAxis;
        }
        // Mirrors within the used block, so with actualX = 3 the first column becomes column 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform& child = *rectChildren_[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * x, cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * y, cellSize_.y);
    }
}

}  // namespace engine::ui
