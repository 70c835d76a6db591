#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_component.h"

namespace Engine {

// Places all its active children in rows from the top left. Only the rows in view are placed, hit and drawn, so a
// frame costs the same however many cells there are.
class GridLayout : public UiComponent {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    Insets padding;
    // 0: as many as fit.
    int columns = 0;
    // Scales the cells, in proportion, until a row fills the width.
    bool fillsWidth = false;
    Align horizontal = Align::Start;

    virtual int CellCount();
    std::span<const Handle<UiRect>> CellsInView() const { return _inView; }

    void Refresh(const UiPlacement& placement, float seconds) override;
    std::optional<float> ContentWidth() override;
    std::optional<float> ContentHeight(float width) override;
    bool PlacesChildren() const override { return true; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    // The cells from `first` up to `end` are about to be asked for, and no others.
    virtual void PrepareCells(int /*first*/, int /*end*/) {}
    virtual UiRect& CellAt(int index) { return *_cells[static_cast<size_t>(index)]; }

private:
    struct Metrics {
        int columns;
        Vec2 cell;
        float left;
    };

    Metrics MetricsAt(float width) const;
    // The place of a cell, measured from the grid's top left corner (y < 0).
    Rect SlotOf(int index, const Metrics& metrics) const;

    std::vector<UiRect*> _cells;
    std::optional<uint32_t> _childrenVersion;
    std::vector<Handle<UiRect>> _inView;
};

// A grid of any number of items that owns only as many cell objects as fit in view, and reuses them.
class VirtualGrid : public GridLayout {
public:
    // Builds an empty cell under the grid.
    std::function<UiRect&(UiRect& grid)> makeCell;
    // Shows an item in a cell that may have shown another before.
    std::function<void(UiRect& cell, int index)> bindCell;

    // Call it whenever the items change, even if their number does not: the cells in view are bound again.
    void SetCount(int count);
    int CellCount() override { return _count; }

protected:
    void PrepareCells(int first, int end) override;
    UiRect& CellAt(int index) override;

private:
    struct Cell {
        UiRect* rect;
        std::optional<int> index;
    };

    std::vector<Cell> _pool;
    int _count = 0;
};

}
