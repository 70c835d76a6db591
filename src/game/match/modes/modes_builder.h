#pragma once

#include "game/data/catalog/enums.h"

namespace Engine {
struct MapData;
class Scene;
}

namespace Orvandel {

class GameSceneController;

// Makes of a map's markers the spawn points, the three mode groups with their spawners, the towers and the ammunition
// stations, and the controller that picks among them. The scene also needs the map's collider and navigation mesh.
GameSceneController& BuildGameModes(Engine::Scene& scene, const Engine::MapData& map, GameMode defaultMode);

}
