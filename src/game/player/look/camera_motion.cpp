/*
 * Turns landings, shakes and walking into small camera offsets, and hop speed into extra field of
 * view. The dip and the shake keep state that an event kicks and a step or tick lets fade. The bob
 * has only a phase, which the caller stores and passes back in.
 */
#include "game/player/look/camera_motion.h"

#include <algorithm>
#include <cmath>

namespace Orvandel::Games::Player {

// At full strength a 10 m/s fall kicks by 0.12 * 28 = 3.36 m/s; from 15 m/s on, the clamp holds it
// at 5.04.
void LandingDip::Land(float lowestFallSpeed, float strength) {
    _dipVelocity += std::clamp(-lowestFallSpeed * DIP_PER_FALL_SPEED, 0.0f, MAX_DIP) * DIP_KICK * strength;
}

void LandingDip::Step(float deltaTime) {
    for (float rest = std::min(deltaTime, MAX_SPRING_STEP); rest > MIN_REMAINING_TIME; rest -= SPRING_SUBSTEP) {
        const float slice = std::min(rest, SPRING_SUBSTEP);
        _dipVelocity += slice * (-DIP_STIFFNESS * _dip - DIP_DAMPING * _dipVelocity);
        _dip = std::clamp(_dip + slice * _dipVelocity, -MAX_DIP, MAX_DIP);
    }
}

float CameraShakeState::Strength() const {
    return Amplitude * CameraShake::Envelope(Elapsed, Seconds);
}

void CameraShakeState::Add(float amplitude, float seconds) {
    // The new shake competes with what is left of the old one: 0.1 m has faded to 0.025 at half
    // time, so 0.03 replaces it.
    if (amplitude <= 0 || seconds <= 0 || amplitude < Strength()) return;
    *this = {amplitude, seconds, 0};
}

void CameraShakeState::Tick(float deltaTime) {
    if (deltaTime <= 0 || Seconds <= 0) return;
    Elapsed += deltaTime;
    if (Elapsed >= Seconds) *this = {};
}

float CameraShake::Envelope(float elapsed, float seconds) {
    if (seconds <= 0 || elapsed >= seconds) return 0;
    const float rest = 1 - std::max(elapsed, 0.0f) / seconds;
    return rest * rest;
}

float CameraShake::Falloff(float distance, float radius) {
    return radius <= 0 ? 0 : 1 - glm::smoothstep(0.0f, radius, distance);
}

float HeadBob::Advance(float phase, float horizontalSpeed, float deltaTime) {
    if (horizontalSpeed < MIN_SPEED) return phase;
    return std::fmod(phase + horizontalSpeed * RADIANS_PER_METER * deltaTime, FULL_TURN);
}

float HeadBob::Offset(float phase) {
    return std::sin(phase) * AMPLITUDE;
}

bool HeadBob::IsStep(float previousPhase, float phase) {
    constexpr float HALF_TURN = FULL_TURN / 2;
    // A smaller phase means that fmod has wrapped, which is one step; crossing half a turn is the
    // other.
    return phase < previousPhase || (previousPhase < HALF_TURN && phase >= HALF_TURN);
}

float CameraFov::Boost(float boostFraction) {
    return SPEED_BOOST * std::clamp(boostFraction, 0.0f, 1.0f);
}

Engine::Vec3 CameraMotionRules::BobOffset(bool isCameraMotionEnabled, float dipOffset, float bob, Engine::Vec2 shake) {
    return isCameraMotionEnabled ? Engine::Vec3(shake.x, shake.y + bob - dipOffset, 0) : Engine::Vec3(0);
}

}
