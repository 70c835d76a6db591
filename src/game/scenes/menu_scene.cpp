#include "game/scenes/menu_scene.h"

#include "engine/render/video_memory.h"
#include "game/app/ads/ads_layout.h"
#include "game/app/loading/loading_screen_service.h"
#include "game/app/settings/settings_page_layout.h"
#include "game/data/battle_pass/battle_pass_manager.h"
#include "game/data/inventory/inventory_manager.h"
#include "game/data/missions/task_manager.h"
#include "game/data/profile/profile_system.h"
#include "game/data/wallet/balance_manager.h"
#include "game/data/wallet/lvl_manager.h"
#include "game/menu/context_menu/context_menu.h"
#include "game/menu/games/games_menu.h"
#include "game/menu/home/home_page.h"
#include "game/menu/inventory/inventory_view.h"
#include "game/menu/shop/shop_page.h"
#include "game/menu/startup/bootstrap.h"
#include "game/menu/trade/buy_dialog.h"
#include "game/menu/trade/notification.h"
#include "game/menu/trade/sell_dialog.h"

namespace Orvandel {
namespace {

// The steps of the screens that are not built yet load the data alone.
void LoadModels(const MenuFrame& frame, Bootstrap& bootstrap) {
    bootstrap.initializeAvatars = [frame] { frame.Resolve<ProfileSystem>().LoadData(); };
    bootstrap.loadBalance = [] {};
    bootstrap.initializeMarket = [](int, std::function<void(float)>) { return Engine::Routine(); };
    bootstrap.initializeBattlePass = [frame] {
        auto& pass = frame.Resolve<BattlePassManager>();
        pass.RefreshConfig(frame.Resolve<BattlePassConfig>(), frame.Resolve<GameCaseDataConfig>(),
                           frame.Resolve<InventoryManager>(), frame.Resolve<LvlManager>(),
                           frame.Resolve<BalanceManager>());
        pass.LoadData();
    };
    bootstrap.initializeMissions = [frame] {
        auto& tasks = frame.Resolve<TaskManager>();
        tasks.RefreshConfig(frame.Resolve<TaskConfig>(), frame.Resolve<GameCaseDataConfig>());
        tasks.Initialize(frame.Resolve<BattlePassManager>());
    };
}

// The cells of lists and of the roulette get their pictures as they scroll into view: too late to read a file.
void KeepCharacterPictures(const MenuFrame& frame) {
    const auto& catalog = frame.Resolve<GameCaseDataConfig>();
    auto& kept = frame.root.Add<Engine::KeptPictures>();
    for (const auto* list : {&catalog.AllItems, &catalog.AllItemsOnlyInMarket, &catalog.AllItemsNoInCaseBoxe}) {
        for (const ItemInfo* item : *list) kept.sprites.push_back(item->icon());
    }
}

void BuildMenu(Engine::Scene& scene) {
    const MenuFrame frame = BuildMenuFrame(scene);
    KeepCharacterPictures(frame);
    auto& bootstrap = scene.CreateObject("Bootstrap").Add<Bootstrap>();
    LoadModels(frame, bootstrap);

    BuildHomePage(frame);
    GamesMapManager::Build(frame);
    UI_InventoryManager& inventoryView = BuildInventoryPage(frame);
    bootstrap.initializeInventory = [&inventoryView] { inventoryView.InitializeInventory(); };

    const ShopParts shop = BuildShop(frame, inventoryView);
    BuildAdsButton(shop.header, frame.dialogs, Currency::Silver);
    BuildAdsButton(shop.header, frame.dialogs, Currency::Gold);
    BuildSettingsPage(frame.TitledPage(MenuPage::Settings, "Настройки").body);

    UI_ContextMenu& contextMenu = UI_ContextMenu::Build(frame);
    contextMenu.scenesCases = &shop.scenesCases;
    contextMenu.scenesBoxes = &shop.scenesBoxes;
    UI_Buy& buy = UI_Buy::Build(frame);
    buy.CaseSceneContainer = &shop.scenesCases;
    buy.BoxSceneContainer = &shop.scenesBoxes;
    UI_Sell::Build(frame);
    UI_Notification::Build(frame);
}

}

Engine::SceneRecipe MenuScene(Engine::World&) {
    return {BuildMenu};
}

}
