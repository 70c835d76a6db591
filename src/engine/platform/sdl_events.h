#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/input.h"

union SDL_Event;

namespace Engine {

// Turns the system's keyboard, mouse, touch and focus events into ours.
class SdlEventTranslator {
public:
    SdlEventTranslator(Input& input, bool isMouseAFinger) : _input(input), _isMouseAFinger(isMouseAFinger) {}

    // The mouse comes in window units, which are larger than pixels on a dense display.
    void Translate(const SDL_Event& event, Vec2 windowSize, Vec2 pixelSize);

private:
    void PushMouse(PointerEvent::Phase phase, Vec2 position);
    void PushFinger(std::int64_t finger, PointerEvent::Phase phase, Vec2 position);

    Input& _input;
    bool _isMouseAFinger;

    // The system's id of the finger behind each of our pointer numbers.
    std::vector<std::optional<std::int64_t>> _fingers;
};

}
