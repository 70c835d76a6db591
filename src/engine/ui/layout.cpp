/*
 * Measures the children into `_items`, then gives each a slot. Widths come before heights, because
 * a child's wanted height depends on its width; a row therefore shares out its free length before
 * heights are measured, a column after. ContentWidth and ContentHeight use the same list as
 * scratch, so they and Refresh each collect it afresh.
 */
#include "engine/ui/layout.h"

#include "engine/scene/object.h"

namespace Engine {

float ShareOf(Align align) {
    return static_cast<float>(align) / static_cast<float>(Align::End);
}

void StackLayout::Collect() {
    _items.clear();
    for (const auto& child : GetObject().Children()) {
        UiRect* rect = child->IsActive() ? child->Get<UiRect>() : nullptr;
        if (rect && !rect->ignoresLayout) _items.push_back({rect, Vec2(0)});
    }
}

float StackLayout::Length() const {
    // Starts one gap short, as the loop adds a gap per item: three of 10 with spacing 2 give -2 +
    // 36 = 34.
    float length = _items.empty() ? 0 : -spacing;
    for (const Item& item : _items) length += item.size[Along()] + spacing;
    return length;
}

float StackLayout::Largest(int dimension) const {
    float largest = 0;
    for (const Item& item : _items) largest = std::max(largest, item.size[dimension]);
    return largest;
}

void StackLayout::FillLength(float length) {
    const auto count = static_cast<float>(_items.size());
    const float gaps = spacing * (count - 1);
    const float room = std::max(0.0f, length - gaps), wanted = Length() - gaps;
    // Children that want 30, 50 and 40 get 60 each from a room of 180, since 3 * 50 fits; from 60
    // they get 15, 25 and 20. If all want 0 the equal branch is taken, which avoids dividing by a
    // `wanted` of 0.
    const bool isEqual = Largest(Along()) * count <= room;
    for (Item& item : _items) item.size[Along()] = isEqual ? room / count : item.size[Along()] * room / wanted;
}

void StackLayout::ShareFreeLength(float length) {
    if (fillsLength) return FillLength(length);
    float totalFlex = 0;
    for (Item& item : _items) {
        totalFlex += item.rect->flex;
        // Zeroed so that Length counts only fixed children and gaps: of 100, with a fixed 40 and
        // no spacing, flex 1 and 2 get 20 and 40.
        if (item.rect->flex > 0) item.size[Along()] = 0;
    }
    const float free = std::max(0.0f, length - Length());
    for (Item& item : _items) {
        if (item.rect->flex > 0) item.size[Along()] = free * item.rect->flex / totalFlex;
    }
}

void StackLayout::MeasureWidths(float width) {
    const float inner = std::max(0.0f, width - padding.Total().x);
    const bool isColumn = axis == Axis::Vertical;
    for (Item& item : _items) {
        item.size.x = isColumn && stretchesAcross ? inner : item.rect->WantedWidth();
        if (item.rect->fitsWidth) item.size.x = std::min(item.size.x, inner);
    }
    if (!isColumn) ShareFreeLength(inner);
}

void StackLayout::MeasureHeights() {
    for (Item& item : _items) item.size.y = item.rect->WantedHeight(item.size.x);
}

std::optional<float> StackLayout::ContentWidth() {
    Collect();
    for (Item& item : _items) item.size.x = item.rect->WantedWidth();
    return padding.Total().x + (axis == Axis::Horizontal ? Length() : Largest(0));
}

std::optional<float> StackLayout::ContentHeight(float width) {
    Collect();
    MeasureWidths(width);
    MeasureHeights();
    return padding.Total().y + (axis == Axis::Vertical ? Length() : Largest(1));
}

void StackLayout::Refresh(const UiPlacement& placement, float) {
    const Vec2 inner = glm::max(placement.local.Size() - padding.Total(), 0.0f);
    Collect();
    MeasureWidths(placement.local.Size().x);
    MeasureHeights();
    if (axis == Axis::Vertical) ShareFreeLength(inner.y);

    const int main = Along(), cross = 1 - main;
    // Negative when centred children are longer than the room, so they overhang both ends evenly.
    float cursor = (inner[main] - Length()) * ShareOf(along);
    for (Item& item : _items) {
        if (stretchesAcross) item.size[cross] = inner[cross];
        Vec2 offset(padding.left, padding.top);  // rightward and downward
        offset[main] += cursor;
        offset[cross] += (inner[cross] - item.size[cross]) * ShareOf(across);
        // A slot's y counts upward from the top edge: an item 20 high and 5 down has y = -25.
        item.rect->SetSlot(Rect{offset.x, -offset.y - item.size.y, item.size.x, item.size.y});
        cursor += item.size[main] + spacing;
    }
}

}
