#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/pointer.h"

namespace Engine {

class UiRect;
class UiSystem;
struct PointerEvent;
struct UiPlacement;

// Whether this one rectangle takes a pointer at the pixel, whatever lies over it.
bool IsHit(const UiRect& rect, const UiPlacement& placement, Vec2 pixel);

template <class Handler>
Handler* AsRunning(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
bool Handles(const Object& object) {
    return std::ranges::any_of(object.Components(), [](const auto& part) { return AsRunning<Handler>(*part); });
}

// The object itself, or its nearest parent, that handles this kind of event.
template <class Handler>
Object* NearestHandler(Object* object) {
    while (object && !Handles<Handler>(*object)) object = object->Parent();
    return object;
}

// Turns the raw events of each finger, and of the mouse, into presses, clicks, drags and hovers.
class PointerRouter {
public:
    explicit PointerRouter(UiSystem& ui) : _ui(ui) {}

    void Route(const PointerEvent& event);
    void Scroll(Vec2 pixel, float notches);
    // Once a frame: things also move under a mouse that stands still.
    void FollowScene(bool isCursorLocked);

private:
    struct Pointer {
        PointerData data;
        Handle<Object> hovered, pressed, dragged;
        bool isDragging = false;
    };

    void Press(Pointer& pointer, Object* hit);
    void Drag(Pointer& pointer);
    void Release(Pointer& pointer, Object* hit);
    void Hover(Pointer& pointer, Object* hit);

    UiSystem& _ui;
    std::vector<Pointer> _pointers;
};

}
