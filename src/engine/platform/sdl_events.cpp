/*
 * Maps SDL events to the engine's input events and gives each touch a small pointer number.
 * Translate first brings mouse and touch positions into one space, pixels with y up, then
 * PushMouse and PushFinger choose the pointer. The table of fingers lives on between calls, so a
 * touch keeps its number from press to release.
 */
#include "engine/platform/sdl_events.h"

#include <SDL.h>

namespace Engine {
namespace {

using Phase = PointerEvent::Phase;

// When the mouse plays a finger it shares the table with real touches, so its id must differ from
// theirs.
constexpr std::int64_t MOUSE_AS_FINGER = INT64_MIN;

// Scancodes name the key's place, so WASD stays put on a Russian layout.
std::optional<Key> KeyAt(SDL_Scancode code) {
    // Counts on Key holding its letters, and its digits 1 to 9, in unbroken runs in SDL's order:
    // the scancode two past A gives the Key two past Key::A.
    const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return after(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return after(Key::Digit1, code - SDL_SCANCODE_1);
    switch (code) {
        // SDL places 0 after 9, outside the range handled above.
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftControl;
        case SDL_SCANCODE_RCTRL: return Key::RightControl;
        default: return std::nullopt;
    }
}

std::optional<Key> KeyOfButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return Key::MouseLeft;
        case SDL_BUTTON_RIGHT: return Key::MouseRight;
        case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
        default: return std::nullopt;
    }
}

}

void SdlEventTranslator::Translate(const SDL_Event& event, Vec2 windowSize, Vec2 pixelSize) {
    // Shares count from the top left with y down, hence the flip: (0.25, 0.25) on 1280 by 720
    // pixels becomes (320, 540).
    const auto fromShare = [&](Vec2 share) { return Vec2(share.x, 1 - share.y) * pixelSize; };
    // The half aims at the middle of a window unit. With a 640 by 360 window drawn at 1280 by 720,
    // a click at (0, 0) lands on pixel position (1, 719).
    const auto fromWindow = [&](int x, int y) { return fromShare((Vec2(x, y) + 0.5f) / windowSize); };
    const auto pushFinger = [&](Phase phase) {
        PushFinger(event.tfinger.fingerId, phase, fromShare({event.tfinger.x, event.tfinger.y}));
    };

    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = KeyAt(event.key.keysym.scancode)) {
                _input.Push(KeyEvent{*key, event.type == SDL_KEYDOWN, event.key.repeat != 0});
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
            const auto key = KeyOfButton(event.button.button);
            // A mouse that plays a finger sends no button keys and no relative motion, just the
            // pointer events that a touch would give.
            if (key && !_isMouseAFinger) _input.Push(KeyEvent{*key, isDown});
            if (key != Key::MouseLeft) break;
            PushMouse(isDown ? Phase::Down : Phase::Up, fromWindow(event.button.x, event.button.y));
            break;
        }
        case SDL_MOUSEMOTION:
            // SDL counts y downwards, so the sign turns here too.
            if (!_isMouseAFinger) _input.Push(MouseMotionEvent{{event.motion.xrel, -event.motion.yrel}});
            PushMouse(Phase::Move, fromWindow(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL: _input.Push(WheelEvent{event.wheel.preciseY}); break;
        case SDL_FINGERDOWN: pushFinger(Phase::Down); break;
        case SDL_FINGERMOTION: pushFinger(Phase::Move); break;
        case SDL_FINGERUP: pushFinger(Phase::Up); break;
        case SDL_TEXTINPUT: _input.Push(TextEvent{event.text.text}); break;
        case SDL_APP_WILLENTERBACKGROUND: _input.Push(PauseEvent{true}); break;
        case SDL_APP_DIDENTERFOREGROUND: _input.Push(PauseEvent{false}); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) _input.Push(FocusEvent{true});
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _input.Push(FocusEvent{false});
            break;
        default: break;
    }
}

void SdlEventTranslator::PushMouse(Phase phase, Vec2 position) {
    if (_isMouseAFinger) {
        PushFinger(MOUSE_AS_FINGER, phase, position);
    } else {
        _input.Push(PointerEvent{PointerEvent::MOUSE, phase, position});
    }
}

void SdlEventTranslator::PushFinger(std::int64_t finger, Phase phase, Vec2 position) {
    auto place = std::find(_fingers.begin(), _fingers.end(), finger);
    if (place == _fingers.end()) {
        // A move or release without a known press is dropped. This also silences the mouse as a
        // finger while its button is up.
        if (phase != Phase::Down) return;
        place = std::find(_fingers.begin(), _fingers.end(), std::nullopt);
        // Growing the vector may move it, so the iterator is taken anew from emplace, which adds
        // an empty place.
        if (place == _fingers.end()) place = _fingers.emplace(place);
        *place = finger;
    }
    _input.Push(PointerEvent{static_cast<int>(place - _fingers.begin()), phase, position});
    // The place is emptied, not erased, as erasing would renumber the fingers behind it. If
    // fingers 0 and 1 are down and 0 lifts, the other remains 1 and the next press takes 0.
    if (phase == Phase::Up) place->reset();
}

}
