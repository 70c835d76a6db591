#pragma once

#include "engine/core/math.h"

namespace Engine {

// One finger, or the mouse's left button. Positions are in pixels, y up.
struct PointerData {
    int pointerId = 0;
    Vec2 position{0};
    Vec2 delta{0};  // since this pointer's previous event
    Vec2 pressPosition{0};
    // Clear it in OnPotentialDrag to be dragged from the first pixel.
    bool useDragThreshold = true;
};

// A component takes pointer events by also deriving from these. Each kind goes to the nearest object, from the one
// hit upward, that has an enabled handler of the kind; a press and a drag then stay with that object.

class IPressHandler {
public:
    virtual void OnPointerDown(const PointerData&) {}
    // Also sent when a drag of another object, such as the list around a button, takes the pointer over.
    virtual void OnPointerUp(const PointerData&) {}
    // After OnPointerUp, when the pointer is released over the object that it pressed.
    virtual void OnPointerClick(const PointerData&) {}

protected:
    ~IPressHandler() = default;
};

class IDragHandler {
public:
    virtual void OnPotentialDrag(PointerData&) {}
    virtual void OnBeginDrag(const PointerData&) {}
    virtual void OnDrag(const PointerData&) {}
    virtual void OnEndDrag(const PointerData&) {}

protected:
    ~IDragHandler() = default;
};

// A finger enters when it lands and exits when it lifts.
class IHoverHandler {
public:
    virtual void OnPointerEnter(const PointerData&) {}
    virtual void OnPointerExit(const PointerData&) {}

protected:
    ~IHoverHandler() = default;
};

class IScrollHandler {
public:
    // Positive away from the user.
    virtual void OnScroll(float notches) = 0;

protected:
    ~IScrollHandler() = default;
};

// Narrows where its own object can be hit.
class IHitFilter {
public:
    virtual bool IsRaycastLocationValid(Vec2 screenPosition) const = 0;

protected:
    ~IHitFilter() = default;
};

}
