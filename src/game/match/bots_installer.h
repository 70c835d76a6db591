#pragma once

namespace Engine {
class Scene;
}

// Three of the map scene's binding groups.
namespace Orvandel::Games {

// Needs the PlayerMotor. The fleet ticks before the catch is tested.
void BindNextbots(Engine::Scene& scene);

// Needs the nextbots, the PlayerControllerManager and the IMatchPhaseSource.
void BindLoot(Engine::Scene& scene);

void BindRoyaleHud(Engine::Scene& scene);

}
