#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

namespace Engine {

// Slides `content`, a child whose top left corner lies on this rectangle's, by drag, inertia and wheel.
// Set `clipsChildren` on the rectangle.
class ScrollView : public UiComponent, public IDragHandler, public IScrollHandler {
public:
    explicit ScrollView(Axis direction = Axis::Vertical) : axis(direction) {}

    Axis axis;
    UiRect* content = nullptr;
    float scrollSensitivity = 60;  // units a wheel notch

    // Units from the start, up to MaxOffset. A value set is clamped at the next layout step, so it may be set
    // together with the content.
    float Offset() const { return _offset; }
    void SetOffset(float offset);
    float MaxOffset() const;
    float ViewLength() const;

    void Refresh(const UiPlacement& placement, float seconds) override;
    void OnPotentialDrag(PointerData& pointer) override;
    void OnBeginDrag(const PointerData& pointer) override;
    void OnDrag(const PointerData& pointer) override;
    void OnEndDrag(const PointerData& pointer) override;
    void OnScroll(float notches) override;

protected:
    void OnDisable() override;

private:
    float _offset = 0;
    float _velocity = 0;   // units a second
    float _dragged = 0;    // since the last frame
    float _wheelLeft = 0;  // still to be eased in
    std::optional<int> _dragPointer;
};

// On the track of a scroll view. It hides while everything is in view.
class Scrollbar : public UiComponent, public IDragHandler {
public:
    ScrollView* view = nullptr;
    UiRect* thumb = nullptr;

    void Refresh(const UiPlacement& placement, float seconds) override;
    void Affect(UiPlacement& placement) const override;
    void OnPotentialDrag(PointerData& pointer) override;
    void OnDrag(const PointerData& pointer) override;

private:
    float ThumbShare() const;
    float ThumbStart() const;
    // From 0 at the track's start to 1 at its end.
    float ShareAt(Vec2 pixel) const;

    float _grip = 0;  // where the thumb is held, as a share of the track from the thumb's start
};

}
