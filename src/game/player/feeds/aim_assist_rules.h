#pragma once

#include "engine/core/math.h"

namespace Orvandel::Games::Player {

namespace AimAssistRules {

inline constexpr float SWAY_SMOOTHING = 25;
inline constexpr float REFERENCE_FRAME_RATE = 60;
inline constexpr float UNSET_SCALE = 1;
inline constexpr float NO_PULL = 0;
inline constexpr float FULL_PULL = 1;

// The package's steps of one frame, as (yaw, pitch).
Engine::Vec2 ToLookDegrees(Engine::Vec2 additionalRot, float fixedDeltaTime);

// The share that a frame of this length must take to keep up with `fractionAt60` taken 60 times a second.
float FrameFraction(float fractionAt60, float deltaTime);

float SensitivityScale(float vantorMultiplier);

// Smooths the look, and swaps its axes into the package's order.
Engine::Vec2 SwayInput(Engine::Vec2 previous, Engine::Vec2 lookPixels, float deltaTime);

}

// The package pulls by a share of the remaining angle a frame; these make that the same at any frame rate.
namespace AimAssistPull {

// The package's own pull factors (AimAssist), which the conversion undoes.
inline constexpr float VANTOR_PITCH_DIVISOR = 5;
inline constexpr float VANTOR_YAW_FACTOR = 15;
inline constexpr float NO_PULL = AimAssistRules::NO_PULL;

constexpr bool IsApplied(bool isDesktop, bool isAimAssistEnabled) {
    return isAimAssistEnabled && !isDesktop;
}

// Both as (yaw, pitch).
Engine::Vec2 ReferenceFractions(float strength, float fixedDeltaTime);
Engine::Vec2 ToFrameDegrees(Engine::Vec2 additionalRot, float strength, float fixedDeltaTime, float deltaTime);

float AxisDegrees(float degreesAt60, float fractionAt60, float deltaTime);

}

}
