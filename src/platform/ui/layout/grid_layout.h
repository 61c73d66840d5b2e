#pragma once

#include "platform/ui/layout/layout_group.h"

namespace Platform {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Gives its children cells of one size, from the top left.
class GridLayout : public LayoutGroup {
public:
    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 value) { Change(cellSize, value); }
    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 value) { Change(spacing, value); }
    /// Horizontal fills row after row, vertical column after column.
    Axis StartAxis() const { return startAxis; }
    void SetStartAxis(Axis value) { Change(startAxis, value); }
    GridConstraint Constraint() const { return constraint; }
    void SetConstraint(GridConstraint value) { Change(constraint, value); }
    int ConstraintCount() const { return constraintCount; }
    void SetConstraintCount(int value) { Change(constraintCount, std::max(value, 1)); }

    LayoutSizes Measure(Axis axis) override;
    void ArrangeChildren(Axis axis) override;

private:
    friend void DescribeLayouts();

    /// The columns and rows that so many cells take.
    glm::ivec2 Shape(int cells) const;
    float LengthOf(int cells, Axis axis) const;

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Axis startAxis = kHorizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
};

}  // namespace Platform
