/*
 * Sizes and places children as equal cells in four passes. The first two report the width and
 * height the grid wants, and the last two size the children and position them. Order matters: the
 * height of a flexible grid depends on the width the group already has, and both axes are
 * positioned in the final pass, when both sizes are known.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine::ui {
namespace {
int CeilDiv(int a, int b) {
    // Division rounded up: 7 children in rows of 3 give (7 + 2) / 3 = 3 rows.
    return b > 0 ? (a + b - 1) / b : a;
}
}  // namespace

int GridLayoutGroup::FittingCells(float size, int axis) const {
    float step = cellSize_[axis] + spacing_[axis];
    if (step <= 0) return INT_MAX;
    // n cells have only n - 1 gaps, so one spacing is added before dividing, and the small extra
    // keeps an exact fit from being lost to rounding. Cells of 100 with spacing 10 in 320 without
    // padding: 330 / 110 = 3. One cell is reported even when none fits.
    return std::max(1,
                    static_cast<int>(std::floor((size - PaddingOn(axis) + spacing_[axis] + 0.001f) / step)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(RectChildren().size());
    int minColumns = 1, preferredColumns = 1;
    switch (constraint_) {
        case Constraint::FixedColumnCount:
            minColumns = preferredColumns = constraintCount_;
            break;
        case Constraint::FixedRowCount:
            minColumns = preferredColumns = CeilDiv(count, constraintCount_);
            break;
        case Constraint::Flexible:
            // Prefers a roughly square grid: 10 children ask for 4 columns, while the minimum
            // stays at one.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
            break;
    }
    float step = cellSize_.x + spacing_.x;
    // The step counts a gap after the last column too, so one spacing is taken off again.
    SetLayoutInputForAxis(PaddingOn(0) + step * minColumns - spacing_.x,
                          PaddingOn(0) + step * preferredColumns - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(RectChildren().size());
    int rows = 1;
    switch (constraint_) {
        case Constraint::FixedColumnCount:
            rows = CeilDiv(count, constraintCount_);
            break;
        case Constraint::FixedRowCount:
            rows = constraintCount_;
            break;
        case Constraint::Flexible:
            // Reads the group's width as it stands, so the horizontal layout has to be applied
            // before this runs.
            rows = CeilDiv(count, FittingCells(GroupRect().Size().x, 0));
            break;
    }
    float space = PaddingOn(1) + (cellSize_.y + spacing_.y) * rows - spacing_.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    for (RectTransform* child : RectChildren()) {
        // With both anchors at one point, the size delta is the child's size itself.
        child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        child->SetSizeDelta(cellSize_);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    const auto& children = RectChildren();
    int count = static_cast<int>(children.size());
    if (count == 0) return;
    glm::vec2 size = GroupRect().Size();
    int columns = 1, rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
        rows = std::max(1, CeilDiv(count, columns));
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
        columns = std::max(1, CeilDiv(count, rows));
    } else {
        columns = FittingCells(size.x, 0);
        rows = FittingCells(size.y, 1);
    }
    int perMainAxis = 0, actualColumns = 0, actualRows = 0;
    // perMainAxis is where a line wraps; the actual counts are the block the children really
    // occupy. With 5 children and room for 3 columns and 4 rows, the block is 3 by 2, and it is
    // this block that gets aligned and mirrored.
    if (startAxis_ == StartAxis::Horizontal) {
        perMainAxis = columns;
        actualColumns = std::clamp(columns, 1, count);
        actualRows = std::clamp(rows, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = rows;
        actualRows = std::clamp(rows, 1, count);
        actualColumns = std::clamp(columns, 1, CeilDiv(count, perMainAxis));
    }
    glm::vec2 required(actualColumns * cellSize_.x + (actualColumns - 1) * spacing_.x,
                       actualRows * cellSize_.y + (actualRows - 1) * spacing_.y);
    glm::vec2 start(StartOffset(0, required.x), StartOffset(1, required.y));
    // Relies on the order of the Corner values: odd ones are on the right, 2 and 3 at the bottom.
    // Mirroring turns column 0 of 3 into column 2.
    int corner = static_cast<int>(corner_);
    for (int i = 0; i < count; ++i) {
        int x = startAxis_ == StartAxis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis_ == StartAxis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (corner % 2 == 1) x = actualColumns - 1 - x;
        if (corner / 2 == 1) y = actualRows - 1 - y;
        SetChildAlongAxis(*children[i], 0, start.x + (cellSize_.x + spacing_.x) * x, cellSize_.x);
        SetChildAlongAxis(*children[i], 1, start.y + (cellSize_.y + spacing_.y) * y, cellSize_.y);
    }
}

}  // namespace engine::ui
