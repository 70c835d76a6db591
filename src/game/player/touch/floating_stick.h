#pragma once

#include "engine/core/math.h"

// In the canvas units of the stick's zone.
namespace Orvandel::Games::Player::Input::FloatingStick {

// 0 inside the dead zone and 1 from `fullSpeedAt` on; both are shares of the radius.
Engine::Vec2 Value(Engine::Vec2 offset, float radius, float deadZone, float fullSpeedAt);
Engine::Vec2 KnobOffset(Engine::Vec2 offset, float radius);
float ClampAxis(float value, float low, float high, float middle);
// The margin leaves room to push toward an edge from a touch at that very edge.
Engine::Vec2 ClampCenter(Engine::Vec2 local, Engine::Rect zone, float margin);
// A finger that leaves the rim pulls the stick along, so turning back answers at once.
Engine::Vec2 FollowCenter(Engine::Vec2 center, Engine::Vec2 finger, float radius);

}
