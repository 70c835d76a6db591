#pragma once

#include <glm/mat3x3.hpp>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

class Canvas;
class GridLayout;
class UiComponent;

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
    bool operator==(const Insets&) const = default;
};

// Where a rectangle lands on the screen, and what it inherits from those around it.
struct UiPlacement {
    glm::mat3 toScreen{1};  // from local (x, y, 1) to pixels, with a perspective divide for turned cards
    Rect local;
    Rect clip;  // pixels
    float alpha = 1;
    bool takesPointer = true;

    Vec2 ToScreen(Vec2 point) const;
    // Nothing when the rectangle is flat or seen edge on.
    std::optional<Vec2> ToLocal(Vec2 pixel) const;
    Rect ScreenBounds() const { return ScreenBounds(local); }
    Rect ScreenBounds(Rect area) const;
    float PixelsPerUnit() const;
    // Neither turned nor mirrored, so its edges can follow the pixel grid.
    bool IsUpright() const;
};

// The rectangle of a UI object, in canvas units with y up. Local points are measured from its pivot. It is scaled
// and turned about the pivot by its object's local scale and rotation; the object's own position is not used.
// Every object between a canvas and a widget needs one. Children are drawn in order, over their parent.
class UiRect : public Component {
public:
    // Shares of the parent's rectangle. Where the two differ, the rectangle stretches with its parent.
    Vec2 anchorMin{0.5f}, anchorMax{0.5f};
    Vec2 pivot{0.5f};
    // The pivot's offset from the anchors; under a layout, from the place that the layout gives it.
    Vec2 anchoredPosition{0};
    // The size, less the span between the anchors.
    Vec2 sizeDelta{100};

    // Take the size from the object's text or layout, on an axis that does not stretch.
    bool fitsWidth = false, fitsHeight = false;
    // In a row or column: this object's share of the length that the others leave free.
    float flex = 0;
    bool ignoresLayout = false;
    bool clipsChildren = false;
    // Stops the pointer from reaching what is under it. An object with a pointer handler always does.
    bool blocksPointer = false;

    // Raised by the layout step, when it first sees the rectangle and after each change of size.
    Event<> SizeChanged;

    // Anchors and pivot at one point of the parent.
    void Pin(Vec2 anchor, Vec2 position = Vec2(0));
    void Stretch(Insets insets = {}) { Stretch(Vec2(0), Vec2(1), insets); }
    void Stretch(Vec2 min, Vec2 max, Insets insets = {});

    // Fitted and laid-out sizes are those of the last layout step.
    Vec2 Size() const;
    Rect LocalRect() const;

    // The pivot: in the parent's local space, and in pixels.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    void SetScreenPosition(Vec2 pixel);

    Rect ScreenBounds() const { return Placement().ScreenBounds(); }
    std::optional<Vec2> ScreenToLocal(Vec2 pixel) const { return Placement().ToLocal(pixel); }
    bool ContainsScreenPoint(Vec2 pixel) const;
    UiPlacement Placement() const;
    // Null for a canvas.
    UiRect* ParentRect() const;

    // For layouts: the size asked for, and the place given, measured from the parent's top left corner (y < 0).
    float WantedWidth();
    float WantedHeight(float width);
    void SetSlot(Rect slot) { _slot = slot; }
    // Applies fitsWidth and fitsHeight to this rectangle alone.
    void Fit();

private:
    friend class Canvas;
    friend class GridLayout;
    friend class UiComponent;
    friend class UiTree;

    Vec2 ParentSize() const;
    Vec2 SizeWithin(Vec2 parentSize) const;
    Vec2 PositionWithin(Rect parent) const;
    UiPlacement PlaceWithin(const UiPlacement& parent) const;
    UiPlacement ParentPlacement() const;
    void FitWithin(Vec2 parentSize);

    std::vector<UiComponent*> _parts;
    Canvas* _canvas = nullptr;
    GridLayout* _grid = nullptr;
    std::optional<Rect> _slot;
    std::optional<float> _fittedWidth, _fittedHeight;
    Vec2 _announcedSize{-1};
};

}
