#pragma once

#include <numbers>

#include "engine/core/math.h"

namespace Orvandel::Games::Player {

// A damped spring that a landing kicks.
class LandingDip {
public:
    static constexpr float HOP_DIP_SHARE = 0.5f;
    static constexpr float FULL_DIP = 1;
    static constexpr float DIP_PER_FALL_SPEED = 0.012f;  // metres per m/s
    static constexpr float MAX_DIP = 0.18f;              // metres
    static constexpr float DIP_STIFFNESS = 170;
    static constexpr float DIP_DAMPING = 18;
    static constexpr float DIP_KICK = 28;
    static constexpr float MAX_SPRING_STEP = 1.0f / 30;  // seconds; with the slices, a long frame cannot blow it up
    static constexpr float SPRING_SUBSTEP = 1.0f / 240;
    static constexpr float MIN_REMAINING_TIME = 0.000001f;

    // Metres; positive lowers the camera.
    float Offset() const { return _dip; }
    void Land(float lowestFallSpeed, float strength);
    void Step(float deltaTime);

private:
    float _dip = 0;
    float _dipVelocity = 0;
};

struct CameraShakeState {
    float Amplitude = 0;  // metres
    float Seconds = 0;
    float Elapsed = 0;

    float Strength() const;
    // A weaker shake never interrupts a stronger one.
    void Add(float amplitude, float seconds);
    void Tick(float deltaTime);
};

namespace CameraShake {

float Envelope(float elapsed, float seconds);
// 1 at the source, 0 at the radius.
float Falloff(float distance, float radius);

}

namespace HeadBob {

inline constexpr float AMPLITUDE = 0.035f;  // metres
inline constexpr float RADIANS_PER_METER = 1.7f;
inline constexpr float MIN_SPEED = 0.5f;  // m/s
inline constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;

float Advance(float phase, float horizontalSpeed, float deltaTime);
float Offset(float phase);
// A foot comes down twice in a cycle.
bool IsStep(float previousPhase, float phase);

}

namespace CameraFov {

inline constexpr float SPEED_BOOST = 12;  // degrees

float Boost(float boostFraction);

}

namespace CameraMotionRules {

Engine::Vec3 BobOffset(bool isCameraMotionEnabled, float dipOffset, float bob, Engine::Vec2 shake);

}

}
