#pragma once
// Children in a grid of equal cells, filled row by row (or column by column) from a start corner,
// with as many columns as fit, or a fixed number of columns or rows.

#include <glm/glm.hpp>

#include "engine/ui/layout_group.h"
#include "engine/ui/layout_setting.h"

namespace engine::ui {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 CellSize() const { return cellSize_; }
    void SetCellSize(glm::vec2 size) { SetLayoutSetting(cellSize_, size); }
    glm::vec2 Spacing() const { return spacing_; }
    void SetSpacing(glm::vec2 spacing) { SetLayoutSetting(spacing_, spacing); }
    Corner StartCorner() const { return corner_; }
    void SetStartCorner(Corner c) { SetLayoutSetting(corner_, c); }
    StartAxis GetStartAxis() const { return startAxis_; }
    void SetStartAxis(StartAxis a) { SetLayoutSetting(startAxis_, a); }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint c) { SetLayoutSetting(constraint_, c); }
    // At least 1.
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int n) { SetLayoutSetting(constraintCount_, n < 1 ? 1 : n); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    // Cells that fit along an axis of the given size.
    int FittingCells(float size, int axis) const;

    glm::vec2 cellSize_{100.0f, 100.0f};
    glm::vec2 spacing_{0.0f};
    Corner corner_ = Corner::UpperLeft;
    StartAxis startAxis_ = StartAxis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine::ui
