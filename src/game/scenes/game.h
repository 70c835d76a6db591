#pragma once

#include "game/app/game_options.h"

namespace Engine {
class World;
}

namespace Orvandel {

// Fills the application-wide container, applies the graphics settings, registers the scenes and heads for the menu,
// or for `options.startScene`. The world must have been given its Files and Preferences. Throws on faulty content and
// on an unknown start scene.
void StartGame(Engine::World& world, const GameOptions& options);

}
