/*
 * Holds the arithmetic of running, air steering, hopping and jumping as functions without state,
 * so the motor must keep the velocity and the timers itself. On the ground, friction slows the
 * velocity and GroundMove tops it up along the wish. In the air, AirSteer turns it instead. A
 * chained hop adds speed up to a ceiling that BoostFraction also uses as its upper end.
 */
#include "game/player/movement/motor_math.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace Orvandel::Games::Player {

using Engine::Vec2;
using Engine::Vec3;

namespace {

float Deflection(Vec2 wish) {
    return std::min(glm::length(wish), 1.0f);
}

Vec2 RotateAnticlockwise(Vec2 v, float radians) {
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

}

float MovementMath::BunnyhopCeiling(const MovementProfile& profile) {
    return profile.HopSpeedGain > 0 ? std::max(profile.HopMaxSpeed, profile.MaxSpeed) : profile.MaxSpeed;
}

Vec2 MotorMath::Wish(Vec2 move, float yawDegrees) {
    // Yaw turns the other way from the rotation helper, hence the minus: at yaw 90, a stick of (0,
    // 1) becomes (1, 0).
    return RotateAnticlockwise(move, -glm::radians(yawDegrees));
}

float MotorMath::ApplyGravity(float verticalSpeed, bool isGrounded, float gravity, float deltaTime) {
    // On the ground the speed is reset rather than added to, so gravity does not pile up while
    // standing. A rising body is left to gravity even if it still counts as grounded.
    return isGrounded && verticalSpeed <= 0 ? GROUNDED_PULL : verticalSpeed - gravity * deltaTime;
}

Vec2 MotorMath::ApplyFriction(Vec2 velocity, float friction, float deltaTime) {
    const float speed = glm::length(velocity);
    return speed > 0 ? velocity * (std::max(speed - friction * deltaTime, 0.0f) / speed) : velocity;
}

Vec2 MotorMath::GroundMove(Vec2 velocity, Vec2 wish, const MovementProfile& profile, bool applyFriction,
                           float deltaTime) {
    const float wishSpeed = Deflection(wish) * profile.MaxSpeed;
    if (applyFriction) velocity = ApplyFriction(velocity, profile.Friction, deltaTime);
    if (wishSpeed <= MIN_MOVE_INPUT) return velocity;
    const Vec2 direction = glm::normalize(wish);
    // Only the speed along the wish is compared, so a body already faster than the run speed that
    // way is not slowed. From rest, with an acceleration of 60 and a step of 1/30 s, the gain is
    // min(6, 2) = 2 m/s.
    const float gain = std::min(wishSpeed - glm::dot(velocity, direction), profile.Acceleration * deltaTime);
    return gain > 0 ? velocity + direction * gain : velocity;
}

float MotorMath::BoostFraction(float speed, const MovementProfile& profile) {
    const float span = MovementMath::BunnyhopCeiling(profile) - profile.MaxSpeed;
    // With hopping off the ceiling equals the run speed, and this check avoids dividing by zero.
    // With a run speed of 6 and a ceiling of 10, 8 m/s gives 0.5.
    return span <= MIN_BOOST_SPAN ? 0 : std::clamp((speed - profile.MaxSpeed) / span, 0.0f, 1.0f);
}

bool MotorMath::ShouldSnapToGround(bool startedGrounded, float verticalMotion, bool isGroundedAfterMove) {
    return startedGrounded && verticalMotion <= 0 && !isGroundedAfterMove;
}

float MotorMath::GroundSnapDistance(float horizontalSpeed, float slopeLimitDegrees, float deltaTime) {
    // At 6 m/s on a 45 degree limit, a step of 1/30 s gives 0.2 m.
    return horizontalSpeed * deltaTime * std::tan(glm::radians(slopeLimitDegrees));
}

float MotorMath::MeasureHorizontalSpeed(Vec3 from, Vec3 to, float deltaTime) {
    return deltaTime > 0 ? std::hypot(to.x - from.x, to.z - from.z) / deltaTime : 0;
}

bool BunnyhopMath::IsChainedHop(float secondsOnGround) {
    return secondsOnGround <= HOP_GRACE_SECONDS;
}

Vec2 BunnyhopMath::AirSteer(Vec2 velocity, Vec2 wish, const MovementProfile& profile, float deltaTime) {
    const float input = Deflection(wish);
    if (input <= MotorMath::MIN_MOVE_INPUT) return velocity;
    const Vec2 direction = glm::normalize(wish);
    const float speed = glm::length(velocity);
    if (speed > MIN_SPEED) {
        // At 240 degrees a second, full stick turns by at most 8 degrees in 1/30 s; half stick by
        // 4.
        velocity = RotateTowards(velocity, direction, glm::radians(input * profile.AirTurnRate * deltaTime));
    }

    const float target = input * profile.MaxSpeed;
    // Speed won by hopping is above the target, so it leaves here turned but not trimmed.
    if (speed >= target) return velocity;
    const float gain =
        std::min(target - glm::dot(direction, velocity), profile.Acceleration * profile.AirControl * deltaTime);
    if (gain <= 0) return velocity;
    velocity += direction * gain;
    // A gain along the wish can lift the total past the target when some speed lies across it. The
    // speed was below the target before, so this cut never slows the body.
    return glm::length(velocity) > target ? glm::normalize(velocity) * target : velocity;
}

Vec2 BunnyhopMath::Hop(Vec2 velocity, Vec2 wish, const MovementProfile& profile) {
    // The input minimum also keeps a zero wish away from normalize.
    if (Deflection(wish) < MIN_HOP_INPUT || profile.HopSpeedGain <= 0) return velocity;
    Vec2 direction = glm::normalize(wish);
    const float speed = glm::length(velocity);
    if (speed > MIN_SPEED)
        direction = RotateTowards(velocity / speed, direction, glm::radians(HOP_MAX_REDIRECT_DEGREES));
    const float gained = std::min(speed + profile.HopSpeedGain, MovementMath::BunnyhopCeiling(profile));
    // With a gain of 0.9 and a ceiling of 10.7, 6 m/s becomes 6.9 and 10.5 becomes 10.7, while 12
    // stays 12.
    return direction * std::max(speed, gained);
}

Vec2 BunnyhopMath::RotateTowards(Vec2 from, Vec2 toDirection, float maxRadians) {
    constexpr float MIN_LENGTH_PRODUCT = 1e-30f;
    if (glm::dot(from, from) * glm::dot(toDirection, toDirection) < MIN_LENGTH_PRODUCT) return from;
    // The signed angle from cross and dot products. Atan2 needs only their ratio, so neither
    // vector has to be of unit length.
    const float angle = std::atan2(from.x * toDirection.y - from.y * toDirection.x, glm::dot(from, toDirection));
    return RotateAnticlockwise(from, std::clamp(angle, -maxRadians, maxRadians));
}

bool JumpRules::CanCoyoteJump(bool isGrounded, float secondsSinceGrounded, bool hasJumped, float verticalSpeed,
                              bool wasLifted) {
    return !isGrounded && !hasJumped && !wasLifted && verticalSpeed <= 0 && secondsSinceGrounded <= COYOTE_SECONDS;
}

bool JumpRules::IsChainedHop(bool isGrounded, bool wantsJump, float secondsOnGround) {
    return isGrounded && wantsJump && BunnyhopMath::IsChainedHop(secondsOnGround);
}

}
