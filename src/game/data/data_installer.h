#pragma once

#include "game/data/catalog/boost_base.h"

namespace Engine {
class Container;
}

namespace Orvandel {

// Binds GameContent, and on their own its GameCaseDataConfig, BattlePassConfig and TaskConfig, and a ProfileConfig.
// The container must know Engine::Assets. Call it first: the content has to outlive whatever points at it.
void InstallGameContent(Engine::Container& container, const BoostFactory& makeBoost);

// Binds the managers of the player's data but the inventory. They start empty until the menu loads them.
// The container must know Engine::Files and Engine::Random.
void InstallPlayerData(Engine::Container& container);

namespace InventoryInstaller {

void BindInventroy(Engine::Container& container);

}

}
