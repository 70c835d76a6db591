#pragma once

// Lower runs first: the body moves, the feeds read it, and the camera follows last.
namespace Orvandel::Games::Player::PlayerExecutionOrder {

inline constexpr int AMMO_LOADOUT = -1000;
inline constexpr int MOTOR = -50;
inline constexpr int MOTION_FEED = -40;
inline constexpr int LOOK_FEED = -10;
inline constexpr int LOOK = 0;

}
