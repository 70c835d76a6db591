#pragma once

#include "engine/core/math.h"
#include "game/player/movement/player_movement_settings.h"

// Horizontal vectors are (x, z). A `wish` is the stick in world space, no longer than 1.
namespace Orvandel::Games::Player {

namespace MovementMath {

// The highest speed that hopping can reach.
float BunnyhopCeiling(const MovementProfile& profile);

}

namespace MotorMath {

inline constexpr float GROUNDED_PULL = -2;  // m/s; keeps the capsule pressed to the ground
inline constexpr float MIN_MOVE_INPUT = 0.01f;
inline constexpr float MIN_BOOST_SPAN = 0.01f;  // m/s

Engine::Vec2 Wish(Engine::Vec2 move, float yawDegrees);
float ApplyGravity(float verticalSpeed, bool isGrounded, float gravity, float deltaTime);
Engine::Vec2 ApplyFriction(Engine::Vec2 velocity, float friction, float deltaTime);
// Only tops up the speed along the wish; it takes friction to lose speed across it.
Engine::Vec2 GroundMove(Engine::Vec2 velocity, Engine::Vec2 wish, const MovementProfile& profile, bool applyFriction,
                        float deltaTime);
// 0 up to the run speed, 1 at the hop ceiling.
float BoostFraction(float speed, const MovementProfile& profile);
bool ShouldSnapToGround(bool startedGrounded, float verticalMotion, bool isGroundedAfterMove);
// How far the steepest walkable slope drops in one step.
float GroundSnapDistance(float horizontalSpeed, float slopeLimitDegrees, float deltaTime);
float MeasureHorizontalSpeed(Engine::Vec3 from, Engine::Vec3 to, float deltaTime);

}

namespace BunnyhopMath {

inline constexpr float HOP_GRACE_SECONDS = 0.09375f;
inline constexpr float HOP_MAX_REDIRECT_DEGREES = 45;
inline constexpr float MIN_HOP_INPUT = 0.5f;
inline constexpr float MIN_SPEED = 0.01f;  // m/s; any slower has no direction

bool IsChainedHop(float secondsOnGround);
// Turns the velocity without slowing it, and speeds it up only as far as the run speed.
Engine::Vec2 AirSteer(Engine::Vec2 velocity, Engine::Vec2 wish, const MovementProfile& profile, float deltaTime);
Engine::Vec2 Hop(Engine::Vec2 velocity, Engine::Vec2 wish, const MovementProfile& profile);
Engine::Vec2 RotateTowards(Engine::Vec2 from, Engine::Vec2 toDirection, float maxRadians);

}

namespace JumpRules {

inline constexpr float COYOTE_SECONDS = 0.1f;

// A jump pressed a moment after running off a ledge still counts.
bool CanCoyoteJump(bool isGrounded, float secondsSinceGrounded, bool hasJumped, float verticalSpeed, bool wasLifted);
bool IsChainedHop(bool isGrounded, bool wantsJump, float secondsOnGround);

}

}
