#pragma once

#include "engine/scene/object.h"
#include "engine/ui/grid_layout.h"

namespace Orvandel {

// Sizes the cells of the grid on its object so that its columns fill its width, or as many rows fill its height.
class AutoExpandGridLayoutGroup final : public Engine::Component {
public:
    enum class Axis { X, Y };
    // `Fixed` keeps the cells' shape: the other side is the fitted side times `cellRatio`.
    enum class RatioMode { Free, Fixed };

    Axis expand = Axis::X;
    RatioMode ratioMode = RatioMode::Free;
    float cellRatio = 1;

    // `count` cells side by side along `expand` fill `area`. A count below 1 leaves the cell as it is.
    static Engine::Vec2 FittedCell(Engine::Vec2 cell, Engine::Vec2 area, const Engine::Insets& padding,
                                   Engine::Vec2 spacing, int count, Axis expand, RatioMode ratioMode, float cellRatio);

    // The layout step announces the grid's size when it first sees it and after every change.
    void OnCreate() override;
};

}
