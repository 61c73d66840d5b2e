/*
 * Measures and places children in a grid of equal cells. Both passes get the number of columns and
 * rows from `Shape`, which for a flexible grid depends on the room along the start axis. With a
 * horizontal start axis the height therefore follows from a width that must be settled first.
 */
#include "platform/ui/layout/grid_layout.h"

#include "platform/core/numbers.h"

namespace Platform {
namespace {

int DivideUp(int dividend, int divisor) { return (dividend + divisor - 1) / divisor; }

}  // namespace

glm::ivec2 GridLayout::Shape(int cells) const {
    if (cells == 0) return {0, 0};
    const bool isFlexible = constraint == GridConstraint::Flexible;
    const int limited = isFlexible                                       ? startAxis
                        : constraint == GridConstraint::FixedColumnCount ? kHorizontal
                                                                         : kVertical;
    const float step = cellSize[limited] + spacing[limited];
    // The small addend keeps rounding from losing a cell that just fits. With a room of 320, cells
    // of 100 and a spacing of 10, 330.001 / 110 gives 3, and 7 cells then take 3 rows.
    const int limit = isFlexible ? FloorToInt((Room(startAxis) + spacing[limited] + 0.001f) / step) : constraintCount;

    glm::ivec2 shape;
    shape[limited] = Clamp(limit, 1, cells);
    shape[1 - limited] = DivideUp(cells, shape[limited]);
    return shape;
}

float GridLayout::LengthOf(int cells, Axis axis) const {
    return cells == 0 ? 0 : (cellSize[axis] + spacing[axis]) * static_cast<float>(cells) - spacing[axis];
}

LayoutSizes GridLayout::Measure(Axis axis) {
    const int cells = static_cast<int>(Members().size());
    const auto padded = [&](int count) { return LengthOf(count, axis) + PaddingAlong(axis); };
    // Along the axis where it wraps, a flexible grid can do with one cell, and would like to be square.
    if (constraint == GridConstraint::Flexible && axis == startAxis) {
        // Seven cells of 100 with a spacing of 10 ask for at least 100 and prefer 3 in a line,
        // which is 320, plus the padding.
        return {padded(std::min(cells, 1)), padded(CeilToInt(std::sqrt(cells)))};
    }
    const float length = padded(Shape(cells)[axis]);
    return {length, length};
}

void GridLayout::ArrangeChildren(Axis axis) {
    const std::vector<Ref<RectTransform>> members = Members();
    const int cells = static_cast<int>(members.size());
    const glm::ivec2 shape = Shape(cells);
    const float start = StartOf(axis, LengthOf(shape[axis], axis));
    for (int i = 0; i < cells; ++i) {
        // With 3 columns filled row by row, child 5 lands in column 2 of row 1.
        const int cell = axis == startAxis ? i % shape[startAxis] : i / shape[startAxis];
        Place(*members[i], axis, start + (cellSize[axis] + spacing[axis]) * static_cast<float>(cell), cellSize[axis]);
    }
}

}  // namespace Platform
