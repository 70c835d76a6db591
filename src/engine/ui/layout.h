#pragma once

#include <vector>

#include "engine/ui/text.h"
#include "engine/ui/ui_component.h"

namespace Engine {

enum class Axis { Horizontal, Vertical };

// Places its active children in a row from the left, or in a column from the top. A child's length is its own
// (`sizeDelta`, or its content's if it fits), or its `flex` share of what is left.
class StackLayout : public UiComponent {
public:
    explicit StackLayout(Axis direction = Axis::Vertical) : axis(direction) {}

    Axis axis;
    float spacing = 0;
    Insets padding;
    Align along = Align::Start;
    Align across = Align::Center;
    // Gives every child the whole height of the row, or width of the column.
    bool stretchesAcross = false;
    // Resizes the children to fill the length: equally if each then has what it wants, else in proportion to that.
    bool fillsLength = false;

    void Refresh(const UiPlacement& placement, float seconds) override;
    std::optional<float> ContentWidth() override;
    std::optional<float> ContentHeight(float width) override;
    bool PlacesChildren() const override { return true; }

private:
    struct Item {
        UiRect* rect;
        Vec2 size;
    };

    void Collect();
    void MeasureWidths(float width);
    void MeasureHeights();
    void ShareFreeLength(float length);
    void FillLength(float length);
    float Length() const;
    float Largest(int dimension) const;
    int Along() const { return axis == Axis::Horizontal ? 0 : 1; }

    std::vector<Item> _items;
};

// How far `align` moves a thing into the room left free, from 0 to 1.
float ShareOf(Align align);

}
