#pragma once

#include "engine/scene/object.h"
#include "engine/ui/grid_layout.h"

namespace Orvandel {

// Widens the cells of the grid on its object until the grid's fixed columns fill it. Their height is left alone.
class AutoExpandGridLayoutGroup final : public Engine::Component {
public:
    void OnCreate() override {
        auto& grid = GetObject().Require<Engine::GridLayout>();
        grid.GetRect().SizeChanged.Listen(*this, [&grid] {
            const auto columns = static_cast<float>(grid.columns);
            const float gaps = grid.padding.Total().x + grid.spacing.x * (columns - 1);
            grid.cellSize.x = (grid.GetRect().Size().x - gaps) / columns;
        });
    }
};

}
