#pragma once

#include "engine/scene/scene.h"

// The player's binding groups of a map scene. The order of the calls is the order of the container's loops.
namespace Orvandel::Games::Player {

void BindControlsGate(Engine::Scene& scene);
void BindPlayerSettings(Engine::Scene& scene);
void BindPlayerInput(Engine::Scene& scene);
void BindControlsHudAppearance(Engine::Scene& scene);
void BindPlayer(Engine::Scene& scene);
void BindControlsLocks(Engine::Scene& scene);
void BindHapticsFeedback(Engine::Scene& scene);
// After the BoostChargeService.
void BindBoostButton(Engine::Scene& scene);

}
