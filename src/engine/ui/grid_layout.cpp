/*
 * Counts the active children, derives the cells per row, and writes each child's rect from its
 * running number. `contentSize` and `arrange` both rely on `columnCount`, which needs at least one
 * cell, so they leave early when there are none.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>

namespace engine {
namespace {

// Rounds up: 7 cells in groups of 3 make (7 + 2) / 3 = 3 groups.
int groupsOf(int count, int groupSize) {
    return (count + groupSize - 1) / groupSize;
}

}  // namespace

ENGINE_COMPONENT(GridLayout);

void GridLayout::describe(formats::Fields<GridLayout>& field) {
    field("cellSize", &GridLayout::cellSize);
    field("spacing", &GridLayout::spacing);
    field("columns", &GridLayout::columns);
    field("rows", &GridLayout::rows);
    field("alignment", &GridLayout::alignment);
}

int GridLayout::cellCount() const {
    int count = 0;
    for (int i = 0; i < object().childCount(); ++i) {
        count += object().child(i).isActiveSelf() ? 1 : 0;
    }
    return count;
}

int GridLayout::columnCount(int cells) const {
    if (columns > 0) {
        return std::min(columns, cells);
    }
    if (rows > 0) {
        return groupsOf(cells, rows);
    }
    constexpr float tolerance = 0.01f;
    // A row of n cells has n - 1 gaps, so one spacing is added to the width: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The tolerance absorbs rounding and keeps the divisor
    // above zero.
    const float fitting = (object().size().x + spacing.x + tolerance) / std::max(cellSize.x + spacing.x, tolerance);
    return std::clamp(static_cast<int>(fitting), 1, cells);
}

Vec2 GridLayout::contentSize() const {
    const int cells = cellCount();
    if (cells == 0) {
        return Vec2(0);
    }
    const int perRow = columnCount(cells);
    return Vec2(perRow, groupsOf(cells, perRow)) * (cellSize + spacing) - spacing;
}

void GridLayout::arrange() {
    const int cells = cellCount();
    if (cells == 0) {
        return;
    }
    const int perRow = columnCount(cells);
    const Vec2 share = leadingShare(alignment);
    const Vec2 start = -contentSize() * share;
    int cell = 0;
    for (int i = 0; i < object().childCount(); ++i) {
        if (object().child(i).isActiveSelf()) {
            const int row = cell / perRow;
            const Vec2 corner = start + Vec2(cell % perRow, row) * (cellSize + spacing);
            Rect& rect = object().child(i).rect();
            rect.anchorMin = rect.anchorMax = {share.x, 1 - share.y};
            rect.sizeDelta = cellSize;
            // Rows count downwards while y grows upwards, hence the signs. This is the cell's
            // lower left corner, moved on to the pivot.
            rect.anchoredPosition = Vec2(corner.x, -corner.y - cellSize.y) + rect.pivot * cellSize;
            ++cell;
        }
    }
}

}  // namespace engine
