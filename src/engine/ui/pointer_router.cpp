/*
 * Keeps an entry for the mouse and for each finger that is down, and turns their raw events into
 * calls on handler components. Route updates the entry, asks the UI what lies under it, settles
 * the hover and then goes on to Press, Drag or Release. The press and drag targets are chosen when
 * the pointer goes down, so a drag stays with its object wherever the pointer wanders. Handlers
 * run in the middle of these steps and may change the scene.
 */
#include "engine/ui/pointer_router.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_system.h"

namespace Engine {
namespace {

// Canvas units that a pointer must travel before a press becomes a drag. Less turns shaky taps into scrolls.
constexpr float DRAG_THRESHOLD = 14;

// The target is tested again on each turn, so the loop stops once a handler has made the handle
// null.
template <class Handler, class Parameter, class Argument>
void Send(const Handle<Object>& target, void (Handler::*method)(Parameter), Argument&& argument) {
    // By index: a handler may add components.
    for (size_t i = 0; target && i < target->Components().size(); ++i) {
        if (auto* handler = AsRunning<Handler>(*target->Components()[i])) {
            Log::Guard([&] { (handler->*method)(argument); });
        }
    }
}

}

bool IsHit(const UiRect& rect, const UiPlacement& placement, Vec2 pixel) {
    if (!placement.takesPointer || !placement.clip.Contains(pixel)) return false;
    const auto point = placement.ToLocal(pixel);
    if (!point || !placement.local.Contains(*point)) return false;

    // A filter can only refuse a point within the rectangle, not add one outside it.
    const Object& object = rect.GetObject();
    for (const auto& component : object.Components()) {
        const auto* filter = AsRunning<IHitFilter>(*component);
        if (filter && !filter->IsRaycastLocationValid(pixel)) return false;
    }
    return rect.blocksPointer || Handles<IPressHandler>(object) || Handles<IDragHandler>(object) ||
           Handles<IHoverHandler>(object) || Handles<IScrollHandler>(object);
}

void PointerRouter::Route(const PointerEvent& event) {
    using enum PointerEvent::Phase;
    auto pointer =
        std::ranges::find(_pointers, event.pointer, [](const Pointer& known) { return known.data.pointerId; });
    if (pointer == _pointers.end()) {
        // A finger is unknown until it goes down, so its stray moves and releases are dropped. The
        // mouse may hover without a press.
        if (event.phase != Down && event.pointer != PointerEvent::MOUSE) return;
        pointer = _pointers.insert(pointer, Pointer{.data{.pointerId = event.pointer, .position = event.position}});
    }
    // Taken before the old position is overwritten; a new entry starts at the event's own position
    // and gets 0.
    pointer->data.delta = event.position - pointer->data.position;
    pointer->data.position = event.position;

    Object* hit = event.phase == Cancel ? nullptr : _ui.HitTest(event.position);
    Hover(*pointer, hit);
    if (event.phase == Down) return Press(*pointer, hit);
    // A release also counts as movement, so the last stretch of a drag arrives before the drag
    // ends.
    if (event.phase != Cancel) Drag(*pointer);
    if (event.phase == Move) return;

    Release(*pointer, hit);
    if (event.pointer == PointerEvent::MOUSE) return;
    Hover(*pointer, nullptr);
    _pointers.erase(pointer);
}

void PointerRouter::Press(Pointer& pointer, Object* hit) {
    // A press whose release was lost must not stay held for ever.
    Release(pointer, nullptr);
    pointer.data.pressPosition = pointer.data.position;
    pointer.data.delta = Vec2(0);
    // Reset for each press, because OnPotentialDrag may switch it off for this one.
    pointer.data.useDragThreshold = true;
    pointer.pressed = NearestHandler<IPressHandler>(hit);
    pointer.dragged = NearestHandler<IDragHandler>(hit);

    InputField* field = _ui.FocusedField();
    if (field && pointer.pressed != &field->GetObject()) field->Unfocus();
    Send(pointer.pressed, &IPressHandler::OnPointerDown, pointer.data);
    Send(pointer.dragged, &IDragHandler::OnPotentialDrag, pointer.data);
}

void PointerRouter::Drag(Pointer& pointer) {
    if (!pointer.dragged || pointer.data.delta == Vec2(0)) return;
    if (!pointer.isDragging) {
        const float travelled = glm::distance(pointer.data.position, pointer.data.pressPosition);
        // Positions are in pixels: at a scale factor of 2 the pointer must travel 28 of them.
        if (pointer.data.useDragThreshold && travelled < DRAG_THRESHOLD * _ui.ScaleFactor()) return;
        pointer.isDragging = true;
        // A drag that belongs to another object, such as a list around a button, ends the press
        // without a click. An object that takes both keeps its press.
        if (pointer.pressed != pointer.dragged) {
            Send(std::exchange(pointer.pressed, nullptr), &IPressHandler::OnPointerUp, pointer.data);
        }
        Send(pointer.dragged, &IDragHandler::OnBeginDrag, pointer.data);
    }
    Send(pointer.dragged, &IDragHandler::OnDrag, pointer.data);
}

void PointerRouter::Release(Pointer& pointer, Object* hit) {
    const Handle<Object> pressed = std::exchange(pointer.pressed, nullptr);
    const Handle<Object> dragged = std::exchange(pointer.dragged, nullptr);
    // Decided before OnPointerUp runs, which may change the objects. A cancel passes a null hit,
    // so a held press gets no click.
    const bool isClick = pressed == NearestHandler<IPressHandler>(hit);
    Send(pressed, &IPressHandler::OnPointerUp, pointer.data);
    if (isClick) Send(pressed, &IPressHandler::OnPointerClick, pointer.data);
    if (std::exchange(pointer.isDragging, false)) Send(dragged, &IDragHandler::OnEndDrag, pointer.data);
}

void PointerRouter::Hover(Pointer& pointer, Object* hit) {
    Object* target = NearestHandler<IHoverHandler>(hit);
    if (pointer.hovered == target) return;
    // The new target is stored before the exit is sent.
    Send(std::exchange(pointer.hovered, target), &IHoverHandler::OnPointerExit, pointer.data);
    Send(pointer.hovered, &IHoverHandler::OnPointerEnter, pointer.data);
}

void PointerRouter::Scroll(Vec2 pixel, float notches) {
    Send(NearestHandler<IScrollHandler>(_ui.HitTest(pixel)), &IScrollHandler::OnScroll, notches);
}

void PointerRouter::FollowScene(bool isCursorLocked) {
    for (Pointer& pointer : _pointers) {
        if (pointer.data.pointerId != PointerEvent::MOUSE) continue;
        Hover(pointer, isCursorLocked ? nullptr : _ui.HitTest(pointer.data.position));
    }
}

}
