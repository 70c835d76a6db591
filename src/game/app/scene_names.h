#pragma once

#include "engine/physics/physics.h"

// How the objects of a map scene know one another.
namespace Orvandel {

namespace Tags {

inline constexpr char PLAYER[] = "Player";
inline constexpr char SPAWN_PLAYER[] = "SpawnPlayer";
inline constexpr char INPUT_MANAGER[] = "InputManager";
inline constexpr char UI_MANAGER[] = "UIManager";
inline constexpr char UI_REFERENCE[] = "UIReference";
inline constexpr char WEAPON_INFO_UI[] = "WeaponInfoUI";

}

namespace Layers {

inline constexpr int DEFAULT = 0;  // the map, and whatever else can be stood on
inline constexpr int IGNORE_RAYCAST = Engine::IGNORE_RAYCAST_LAYER;
inline constexpr int PLAYER = 6;
inline constexpr int ENEMY = 7;
inline constexpr int FPS_ARMS = 8;  // drawn by the weapon camera alone

}

}
