/*
 * Works out the local pose anew in each update from the summed time and the pose found at
 * creation, so the offsets do not pile up on one another.
 */
#pragma once

#include "engine/core/clock.h"
#include "engine/scene/object.h"

namespace Orvandel {

// Turns its object about its parent's vertical axis, and bobs it up and down.
class Hover : public Engine::Component {
public:
    Hover(float degreesPerSecond, float bobMeters) : _degreesPerSecond(degreesPerSecond), _bobMeters(bobMeters) {}

    void OnCreate() override {
        // Taken once, and written over in each update: a local position set by other code later
        // does not last.
        _restPosition = GetObject().LocalPosition();
        _restRotation = GetObject().LocalRotation();
    }

    void OnUpdate() override {
        _seconds += GetClock().DeltaTime();
        GetObject().SetLocalPosition(_restPosition + Engine::UP * (_bobMeters * std::sin(_seconds * BOB_RATE)));
        // The turn stands on the left of the rest rotation, so a tilted object keeps its tilt
        // while it goes round.
        GetObject().SetLocalRotation(Engine::Euler(0, _seconds * _degreesPerSecond, 0) * _restRotation);
    }

private:
    static constexpr float BOB_RATE = 2.4f;  // radians a second

    float _degreesPerSecond;
    float _bobMeters;
    float _seconds = 0;
    Engine::Vec3 _restPosition{0};
    Engine::Quat _restRotation = Engine::NO_ROTATION;
};

}
