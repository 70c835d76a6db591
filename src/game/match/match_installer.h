#pragma once

#include "engine/scene/scene.h"

// The match's binding groups of a map scene. The order of the calls is the order of the container's loops.
namespace Orvandel::Games::Match {

void BindBoost(Engine::Scene& scene);
void BindMatch(Engine::Scene& scene);
void BindMatchExit(Engine::Scene& scene);
void BindMatchStartExit(Engine::Scene& scene);
void BindMatchPause(Engine::Scene& scene);
void BindMatchUi(Engine::Scene& scene);

}
