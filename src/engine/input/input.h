#pragma once

#include <bitset>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/world.h"

namespace Engine {

// Keys are named after their place on a US keyboard, whatever the layout prints on them.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Escape, Enter, Tab, Backspace, Delete, Home, End, Left, Right, Up, Down,
    LeftShift, RightShift, LeftControl, RightControl, MouseLeft, MouseRight, MouseMiddle,
    Count
};
// clang-format on

std::optional<Key> KeyFromName(std::string_view name);

struct KeyEvent {
    Key key;
    bool isDown;

    // Sent again and again by the system while the key is held; only text entry wants these.
    bool isRepeat = false;
};

// The mouse with its left button, or one finger. Positions are screen pixels with y up.
struct PointerEvent {
    static constexpr int MOUSE = -1;
    enum class Phase { Down, Move, Up, Cancel };

    int pointer;
    Phase phase;
    Vec2 position;
};

// Raw mouse counts, y up.
struct MouseMotionEvent {
    Vec2 delta;
};

// Positive is away from the user.
struct WheelEvent {
    float notches;
};

struct TextEvent {
    std::string text;
};

struct FocusEvent {
    bool hasFocus;
};

// The application went to the background, or came back.
struct PauseEvent {
    bool isPaused;
};

using InputEvent =
    std::variant<KeyEvent, PointerEvent, MouseMotionEvent, WheelEvent, TextEvent, FocusEvent, PauseEvent>;

// The one queue that all input passes through, and what it adds up to in this frame.
class Input : public System {
public:
    struct Touch {
        int pointer;
        Vec2 position;
    };

    // Takes effect at the start of the next frame.
    void Push(InputEvent event);

    // This frame's events in order. While the cursor is locked the mouse is no pointer.
    std::span<const InputEvent> Events() const { return _events; }

    bool IsHeld(Key key) const { return _held[static_cast<std::size_t>(key)]; }
    bool WasPressed(Key key) const { return _pressed[static_cast<std::size_t>(key)]; }
    bool WasReleased(Key key) const { return _released[static_cast<std::size_t>(key)]; }
    Vec2 MousePosition() const { return _mousePosition; }
    Vec2 MouseDelta() const { return _mouseDelta; }
    float Wheel() const { return _wheel; }

    // The fingers that are down, oldest first.
    std::span<const Touch> Touches() const { return _touches; }

    // Losing focus releases every key and cancels every finger.
    bool HasFocus() const { return _hasFocus; }
    Event<bool> FocusChanged;
    Event<bool> PauseChanged;

    // Wishes that the window follows. A locked cursor is hidden and gives raw motion.
    bool IsCursorLocked() const { return _isCursorLocked; }
    void SetCursorLocked(bool isLocked) { _isCursorLocked = isLocked; }
    bool IsTextEntryOn() const { return _isTextEntryOn; }
    void SetTextEntryOn(bool isOn) { _isTextEntryOn = isOn; }

    void OnPhase(FramePhase phase) override;

private:
    using KeySet = std::bitset<static_cast<std::size_t>(Key::Count)>;

    void Apply(const KeyEvent& event);
    void Apply(const PointerEvent& event);
    void Apply(const MouseMotionEvent& event) { _mouseDelta += event.delta; }
    void Apply(const WheelEvent& event) { _wheel += event.notches; }
    void Apply(const TextEvent&) {}
    void Apply(const FocusEvent& event);
    void Apply(const PauseEvent& event) { PauseChanged.Raise(event.isPaused); }
    bool IsIgnored(const InputEvent& event) const;

    std::vector<InputEvent> _queue;
    std::vector<InputEvent> _events;
    std::vector<Touch> _touches;
    KeySet _held, _pressed, _released;
    Vec2 _mousePosition{-1, -1};
    Vec2 _mouseDelta{0};
    float _wheel = 0;
    bool _isMouseDown = false;
    bool _hasFocus = true;
    bool _isCursorLocked = false;
    bool _isTextEntryOn = false;
};

}
