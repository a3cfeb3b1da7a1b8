/*
 * Measures and places children in a grid of equal cells. The two calculate passes turn the child
 * count and the constraint into column and row counts, and from those into sizes for each axis.
 * PlaceCells works the counts out again from the current rectangle, aligns the used block of cells
 * and writes each child's position and size. Flexible row counts depend on the group's width, so
 * the width has to be set before the vertical calculation.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine::ui {

HOPLIN_REGISTER_COMPONENT(GridLayoutGroup);

namespace {
int CeilDiv(int count, int by) {
    // Rounds up, so a partly filled line counts as a whole one: 7 children by 3 gives 3 lines.
    return by <= 0 ? count : (count + by - 1) / by;
}
}  // namespace

int GridLayoutGroup::FittingCount(int axis) const {
    const float cell = AlongAxis(cellSize, axis) + AlongAxis(spacing, axis);
    if (cell <= 0.0f)
        return INT_MAX;
    // The last cell has no gap after it, so one spacing is added back: 320 wide without padding,
    // cells of 100 and gaps of 10 give 330 / 110 = 3. The small extra keeps float rounding from
    // turning an exact fit into one cell fewer.
    const float available = OwnSize(axis) - PaddingAlong(axis) + AlongAxis(spacing, axis) + 0.001f;
    return std::max(1, static_cast<int>(std::floor(available / cell)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    const int fixed = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = fixed;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, fixed);
    } else {
        // Prefers a roughly square grid, such as 4 columns for 10 children; the minimum stays at
        // one column.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const auto width = [&](int columns) {
        // A row of n cells has n - 1 gaps, hence the one spacing taken off.
        return padding.Horizontal() + (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
    };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    const int fixed = std::max(1, constraintCount);
    int minRows = 1;
    if (constraint == Constraint::FixedColumnCount)
        minRows = CeilDiv(count, fixed);
    else if (constraint == Constraint::FixedRowCount)
        minRows = fixed;
    else
        minRows = CeilDiv(count, FittingCount(0));
    // Min and preferred height are the same, because the row count is already settled here.
    const float height =
        padding.Vertical() + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    PlaceCells();
}

// Cells are placed in both passes: widths must be right for children laid out in the width
// pass, and the height pass sees the final rectangle.
void GridLayoutGroup::SetLayoutVertical() {
    PlaceCells();
}

void GridLayoutGroup::PlaceCells() {
    const auto& children = RectChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0)
        return;
    const int fixed = std::max(1, constraintCount);
    int columns = 1;
    int rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = fixed;
        rows = CeilDiv(count, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = fixed;
        columns = CeilDiv(count, rows);
    } else {
        columns = FittingCount(0);
        rows = FittingCount(1);
    }
    // The corner's value holds two flags: odd values start at the right, values of 2 and above at
    // the bottom. LowerLeft (2) gives cornerX 0 and cornerY 1.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    const bool rowsFirst = startAxis == StartAxis::Horizontal;
    const int perMainAxis = rowsFirst ? columns : rows;
    int actualColumns = 0;
    int actualRows = 0;
    if (rowsFirst) {
        // Counts only the columns and rows in use, so that alignment and mirroring ignore empty
        // ones: 2 children in 4 fixed columns are aligned as a block 2 wide.
        actualColumns = std::clamp(columns, 1, count);
        actualRows = std::clamp(rows, 1, CeilDiv(count, perMainAxis));
    } else {
        actualRows = std::clamp(rows, 1, count);
        actualColumns = std::clamp(columns, 1, CeilDiv(count, perMainAxis));
    }
    const float requiredX =
        static_cast<float>(actualColumns) * cellSize.x + static_cast<float>(actualColumns - 1) * spacing.x;
    const float requiredY =
        static_cast<float>(actualRows) * cellSize.y + static_cast<float>(actualRows - 1) * spacing.y;
    const float startX = StartOffset(0, requiredX);
    const float startY = StartOffset(1, requiredY);
    for (int i = 0; i < count; ++i) {
        // With 3 columns filled row by row, child 3 lands at x 0, y 1; from a right-hand corner
        // the mirroring below moves it to x 2.
        int x = rowsFirst ? i % perMainAxis : i / perMainAxis;
        int y = rowsFirst ? i / perMainAxis : i % perMainAxis;
        if (cornerX == 1)
            x = actualColumns - 1 - x;
        if (cornerY == 1)
            y = actualRows - 1 - y;
        RectTransform& child = *children[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, startX + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(child, 1, startY + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

}  // namespace engine::ui
