/*
 * Tells the container how to build the loaded content and the managers of the player's data. The
 * catalog, battle pass and missions are bound as parts of the one GameContent, while ProfileConfig
 * is an object of its own made from its avatars.
 */
#include "game/data/data_installer.h"

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/inject/container.h"
#include "engine/storage/files.h"
#include "game/data/battle_pass/battle_pass_manager.h"
#include "game/data/game_content.h"
#include "game/data/inventory/inventory_manager.h"
#include "game/data/missions/task_manager.h"
#include "game/data/profile/profile_config.h"
#include "game/data/profile/profile_system.h"
#include "game/data/statistics/statistic_save.h"
#include "game/data/wallet/balance_manager.h"
#include "game/data/wallet/lvl_manager.h"

namespace Orvandel {

using Engine::Container;
using Engine::Files;
using Engine::Random;

void InstallGameContent(Container& container, const BoostFactory& makeBoost) {
    // The factory is captured by value, because the container keeps this function and the caller's
    // reference may be gone when it runs.
    const auto load = [makeBoost](Container& c) { return LoadGameContent(c.Resolve<Engine::Assets>(), makeBoost); };
    container.Bind<GameContent>(load).Eager();
    // The auto& return type matters: with plain auto the lambda would return a copy of the
    // catalog, separate from the one inside GameContent. The same holds for the next two bindings.
    container.Bind<GameCaseDataConfig>([](Container & c) -> auto& { return c.Resolve<GameContent>().catalog; });
    container.Bind<BattlePassConfig>([](Container & c) -> auto& { return c.Resolve<GameContent>().battlePass; });
    container.Bind<TaskConfig>([](Container & c) -> auto& { return c.Resolve<GameContent>().missions; });
    container.Bind<ProfileConfig>(
        [](Container& c) { return std::make_unique<ProfileConfig>(c.Resolve<GameContent>().avatars); });
}

void InstallPlayerData(Container& container) {
    container.Bind<BalanceManager>().Eager();
    container.Bind<StatisticManager>().Eager();
    container.Bind<LvlManager>().Eager();
    container.Bind<ProfileSystem, Files>().Eager();
    container.Bind<BattlePassManager, Files, Random>().Eager();
    container.Bind<TaskManager, Files, Random>().Eager();
    container.Bind<StatisticSave, Files>().Eager();
}

void InventoryInstaller::BindInventroy(Container& container) {
    container.Bind<InventoryManager>().Eager();
}

}
