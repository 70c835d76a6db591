/*
 * Collects input events in a queue and, once a frame, applies them one by one to the state that
 * the rest of the program reads. Pressed and released keys, mouse motion and wheel start afresh
 * each time, while held keys, touches, focus and the mouse position carry over. Each event is
 * judged against the state left by those before it, so their order matters.
 */
#include "engine/input/input.h"

#include <array>

#include "engine/core/log.h"

namespace Engine {
namespace {

Key Offset(Key first, std::ptrdiff_t count) {
    return static_cast<Key>(static_cast<int>(first) + count);
}

}

std::optional<Key> KeyFromName(std::string_view name) {
    static constexpr auto FROM_SPACE_ON = std::to_array<std::string_view>(
        {"Space", "Escape", "Enter", "Tab", "Backspace", "Delete", "Home", "End", "Left", "Right", "Up", "Down",
         "LeftShift", "RightShift", "LeftControl", "RightControl", "MouseLeft", "MouseRight", "MouseMiddle"});
    // Stops the build when a key is added after Space without a name. It compares only the counts,
    // so the names must also be kept in the enum's order.
    static_assert(FROM_SPACE_ON.size() == static_cast<int>(Key::Count) - static_cast<int>(Key::Space));

    // Relies on the letters being consecutive in the enum: "C" gives A + 2. Lower case is not
    // matched.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return Offset(Key::A, name[0] - 'A');
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return Offset(Key::Digit0, name[0] - '0');
    const auto* found = std::ranges::find(FROM_SPACE_ON, name);
    if (found == FROM_SPACE_ON.end()) return std::nullopt;
    return Offset(Key::Space, found - FROM_SPACE_ON.begin());
}

void Input::Push(InputEvent event) {
    _queue.push_back(std::move(event));
}

void Input::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    _events.clear();
    _pressed.reset();
    _released.reset();
    _mouseDelta = Vec2(0);
    _wheel = 0;

    // By index: lost focus queues the events that let go of everything.
    for (std::size_t index = 0; index < _queue.size(); ++index) {
        if (IsIgnored(_queue[index])) continue;
        // Moved before it is applied, because applying it may push to the queue and reallocate it.
        _events.push_back(std::move(_queue[index]));
        Log::Guard([this] { std::visit([this](const auto& event) { Apply(event); }, _events.back()); });
    }
    _queue.clear();
}

// A press that began before the lock still gets its end.
bool Input::IsIgnored(const InputEvent& event) const {
    const auto* pointer = std::get_if<PointerEvent>(&event);
    return pointer && pointer->pointer == PointerEvent::MOUSE && _isCursorLocked && !_isMouseDown;
}

void Input::Apply(const KeyEvent& event) {
    const auto index = static_cast<std::size_t>(event.key);
    // A repeated state changes nothing, so the late release of a key that lost focus already let
    // go is not reported twice. Down and up within one frame set both the pressed and the released
    // bit.
    if (event.isRepeat || _held[index] == event.isDown) return;
    _held[index] = event.isDown;
    (event.isDown ? _pressed : _released).set(index);
}

void Input::Apply(const PointerEvent& event) {
    using enum PointerEvent::Phase;
    if (event.pointer == PointerEvent::MOUSE) {
        _mousePosition = event.position;
        if (event.phase != Move) _isMouseDown = event.phase == Down;
        return;
    }
    const auto touch = std::ranges::find(_touches, event.pointer, &Touch::pointer);
    if (touch == _touches.end()) {
        // Only Down starts a touch; a Move or Up from an unknown finger is dropped.
        if (event.phase == Down) _touches.push_back({event.pointer, event.position});
    } else if (event.phase == Up || event.phase == Cancel) {
        _touches.erase(touch);
    } else {
        touch->position = event.position;
    }
}

void Input::Apply(const FocusEvent& event) {
    if (std::exchange(_hasFocus, event.hasFocus) == event.hasFocus) return;
    if (!event.hasFocus) {
        // Adds to the releases already recorded in this frame rather than replacing them.
        _released |= _held;
        _held.reset();
        // Queued rather than erased here, so that readers of the events see each Cancel. Until
        // those are applied, later in the same pass, the fingers are still listed, even while
        // FocusChanged is raised.
        for (const Touch& touch : _touches)
            Push(PointerEvent{touch.pointer, PointerEvent::Phase::Cancel, touch.position});
        if (_isMouseDown) Push(PointerEvent{PointerEvent::MOUSE, PointerEvent::Phase::Cancel, _mousePosition});
    }
    FocusChanged.Raise(event.hasFocus);
}

}
