/*
 * Lays out cells by arithmetic on their index, so that only rows touching the clip rectangle are
 * visited. Column count, cell size and left edge are worked out from the width, and both the
 * content height and the slots follow from them. Refresh names the range to PrepareCells before it
 * asks CellAt for any of it. The virtual grid overrides those two and the count, and so runs the
 * same path over a pool.
 */
#include "engine/ui/grid_layout.h"

#include "engine/scene/scene.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_math.h"

namespace Engine {
namespace {

// Units by which a row may exceed the width, so that rounding does not cost a column.
constexpr float WIDTH_SLACK = 0.01f;

}

void GridLayout::OnCreate() {
    UiComponent::OnCreate();
    GetRect()._grid = this;
}

void GridLayout::OnDestroy() {
    GetRect()._grid = nullptr;
    UiComponent::OnDestroy();
}

int GridLayout::CellCount() {
    // The list is rebuilt only when the version differs, and the first call always builds it.
    if (_childrenVersion != GetObject().ChildrenVersion()) {
        _childrenVersion = GetObject().ChildrenVersion();
        _cells.clear();
        for (const auto& child : GetObject().Children()) {
            if (UiRect* rect = child->IsActive() ? child->Get<UiRect>() : nullptr) _cells.push_back(rect);
        }
    }
    return static_cast<int>(_cells.size());
}

GridLayout::Metrics GridLayout::MetricsAt(float width) const {
    const float inner = width - padding.Total().x;
    Vec2 cell = glm::max(cellSize, 1.0f);
    // A row has one gap fewer than cells, so one spacing is added to the width before dividing:
    // 320 units with cells of 100 and spacing 10 give 330 / 110, or 3 columns.
    const int count =
        std::max(1, columns > 0 ? columns : static_cast<int>((inner + spacing.x + WIDTH_SLACK) / (cell.x + spacing.x)));
    const float gaps = spacing.x * static_cast<float>(count - 1);
    // Height follows width: three cells of 100 by 50 in 350 units, with gaps of 20 in all, become
    // 110 by 55.
    if (fillsWidth) cell *= std::max(1.0f, (inner - gaps) / static_cast<float>(count)) / cell.x;
    return {count, cell, padding.left + (inner - gaps - cell.x * static_cast<float>(count)) * ShareOf(horizontal)};
}

Rect GridLayout::SlotOf(int index, const Metrics& metrics) const {
    // Index 7 in 3 columns is column 1 of row 2.
    const Vec2 offset = Vec2(index % metrics.columns, index / metrics.columns) * (metrics.cell + spacing);
    return {metrics.left + offset.x, -padding.top - offset.y - metrics.cell.y, metrics.cell.x, metrics.cell.y};
}

std::optional<float> GridLayout::ContentWidth() {
    const auto count = static_cast<float>(columns > 0 ? columns : CellCount());
    // The spacing after the last cell is taken off again; with no cells that would go below zero.
    return padding.Total().x + std::max(0.0f, count * (cellSize.x + spacing.x) - spacing.x);
}

std::optional<float> GridLayout::ContentHeight(float width) {
    const Metrics metrics = MetricsAt(width);
    // Rounds up, so 7 cells in 3 columns take 3 rows.
    const int rows = (CellCount() + metrics.columns - 1) / metrics.columns;
    return padding.Total().y + std::max(0.0f, static_cast<float>(rows) * (metrics.cell.y + spacing.y) - spacing.y);
}

void GridLayout::Refresh(const UiPlacement& placement, float) {
    // Cleared before the early return, so that a grid out of view reports no cells.
    _inView.clear();
    const auto low = placement.ToLocal(placement.clip.Min()), high = placement.ToLocal(placement.clip.Max());
    if (!low || !high || IsEmpty(placement.clip)) return;

    const Metrics metrics = MetricsAt(placement.local.Size().x);
    const int count = CellCount();
    const auto rowAt = [&](float y) {
        const float row = (placement.local.Max().y - padding.top - y) / (metrics.cell.y + spacing.y);
        // Clamped while still a float, since a far-off value might not fit an int.
        return static_cast<int>(std::clamp(row, 0.0f, static_cast<float>(count)));
    };
    // The first row is the one at the highest y. Either corner may be the higher one in a turned
    // grid.
    const int first = std::min(count, rowAt(std::max(low->y, high->y)) * metrics.columns);
    const int end = std::min(count, (rowAt(std::min(low->y, high->y)) + 1) * metrics.columns);
    PrepareCells(first, end);
    for (int index = first; index < end; ++index) {
        UiRect& cell = CellAt(index);
        cell.SetSlot(SlotOf(index, metrics));
        _inView.emplace_back(&cell);
    }
}

void VirtualGrid::SetCount(int count) {
    _count = std::max(count, 0);
    // With its index forgotten, a cell no longer counts as showing its item, and PrepareCells
    // binds it again.
    for (Cell& cell : _pool) cell.index.reset();
}

void VirtualGrid::PrepareCells(int first, int end) {
    // As builders, so that the components they add are awake for this frame's layout.
    while (std::ssize(_pool) < end - first) {
        GetScene().Build([this] { _pool.push_back({&makeCell(GetRect()), std::nullopt}); });
    }

    // An item keeps its cell while it stays in view, so scrolling binds only the row that comes in.
    const int size = static_cast<int>(_pool.size());
    // Visits as many indices in a row as there are cells, so each cell comes up once and those
    // past the end are switched off. With 5 cells, items 7 to 11 use cells 2, 3, 4, 0 and 1; one
    // step on, item 12 takes cell 2 from item 7.
    for (int index = first; index < first + size; ++index) {
        Cell& cell = _pool[static_cast<size_t>(index % size)];
        cell.rect->GetObject().SetActive(index < end);
        if (index >= end || cell.index == index) continue;
        cell.index = index;
        GetScene().Build([&] { bindCell(*cell.rect, index); });
    }
}

UiRect& VirtualGrid::CellAt(int index) {
    // Uses the same remainder as PrepareCells, so it holds only for the range last prepared.
    return *_pool[static_cast<size_t>(index) % _pool.size()].rect;
}

}
