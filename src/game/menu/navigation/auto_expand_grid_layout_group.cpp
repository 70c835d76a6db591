/*
 * Recomputes a grid's cell size whenever the grid's own size changes. OnCreate subscribes to that
 * event, and FittedCell does the arithmetic.
 */
#include "game/menu/navigation/auto_expand_grid_layout_group.h"

namespace Orvandel {

using namespace Engine;

Vec2 AutoExpandGridLayoutGroup::FittedCell(Vec2 cell, Vec2 area, const Insets& padding, Vec2 spacing, int count,
                                           Axis expand, RatioMode ratioMode, float cellRatio) {
    if (count < 1) return cell;
    const int along = expand == Axis::X ? 0 : 1;
    const int across = 1 - along;
    const auto cells = static_cast<float>(count);
    // Gaps lie between cells, so there is one fewer than cells. A width of 1000 with 40 of padding
    // in total, spacing 20 and 4 columns gives (1000 - 40 - 60) / 4 = 225.
    cell[along] = (area[along] - padding.Total()[along] - spacing[along] * (cells - 1)) / cells;
    if (ratioMode == RatioMode::Fixed) cell[across] = cell[along] * cellRatio;
    return cell;
}

void AutoExpandGridLayoutGroup::OnCreate() {
    GridLayout* grid = GetObject().Get<GridLayout>();
    if (!grid) return;
    grid->GetRect().SizeChanged.Listen(*this, [this, &grid = *grid] {
        grid.cellSize = FittedCell(grid.cellSize, grid.GetRect().Size(), grid.padding, grid.spacing, grid.columns,
                                   expand, ratioMode, cellRatio);
    });
}

}
