/*
 * Builds the whole menu in one go and wires its pages together. The builders only create the
 * widgets; loading the player's data is left to the functions stored in Bootstrap, which are
 * called later. Pages that others refer to are built first, so the order in BuildMenu follows
 * those dependencies.
 */
#include "game/scenes/menu_scene.h"

#include "engine/render/video_memory.h"
#include "game/app/ads/ads_layout.h"
#include "game/app/loading/loading_screen_service.h"
#include "game/app/settings/settings_page_layout.h"
#include "game/data/profile/profile_system.h"
#include "game/menu/battle_pass/pass_layout.h"
#include "game/menu/context_menu/context_menu.h"
#include "game/menu/craft/craft_page.h"
#include "game/menu/games/games_menu.h"
#include "game/menu/home/home_page.h"
#include "game/menu/inventory/inventory_view.h"
#include "game/menu/market/market_view.h"
#include "game/menu/profile/balance_widgets.h"
#include "game/menu/profile/profile_layout.h"
#include "game/menu/promo/items_received.h"
#include "game/menu/promo/promo_code.h"
#include "game/menu/shop/shop_page.h"
#include "game/menu/startup/bootstrap.h"
#include "game/menu/trade/buy_dialog.h"
#include "game/menu/trade/notification.h"
#include "game/menu/trade/sell_dialog.h"
#include "game/menu/wheel/wheel_page.h"

namespace Orvandel {
namespace {

// The part structs are locals, so the stored functions copy them; the balance and the pass are
// captured as references to objects that live on in the scene. The missions come before the battle
// pass, which is built with them.
UI_Statistic& BuildStandingScreens(const MenuFrame& frame, const HomeSlots& home, Bootstrap& bootstrap) {
    const ProfileParts profile = BuildProfile(frame, home);
    UI_MenuBalance& balance = UI_MenuBalance::Build(frame.balanceSlot);
    const MissionsParts missions = BuildMissions(frame);
    BootstrapBattlePass& pass = BuildBattlePass(frame, home, missions);
    bootstrap.initializeAvatars = [profile] { profile.avatars.InitializeMenu(); };
    bootstrap.loadBalance = [&balance] { balance.Load(); };
    bootstrap.initializeBattlePass = [&pass] { pass.InitializeBattlePass(); };
    bootstrap.initializeMissions = [missions] { missions.bootstrap.InitializeMission(); };
    return profile.statistics;
}

// The cells of lists and of the roulette get their pictures as they scroll into view: too late to read a file.
void KeepCharacterPictures(const MenuFrame& frame) {
    const auto& catalog = frame.Resolve<GameCaseDataConfig>();
    // Placed on the menu's root, so the pictures are held for as long as the menu exists.
    auto& kept = frame.root.Add<Engine::KeptPictures>();
    for (const auto* list : {&catalog.AllItems, &catalog.AllItemsOnlyInMarket, &catalog.AllItemsNoInCaseBoxe}) {
        for (const ItemInfo* item : *list) {
            kept.sprites.push_back(item->icon());
            // The second picture is optional, and a null must not enter the list.
            if (item->iconTwo()) kept.sprites.push_back(item->iconTwo());
        }
    }
}

// The ways to get items besides the shop.
void BuildItemSources(const MenuFrame& frame, const HomeSlots& home, Bootstrap& bootstrap,
                      UI_ContextMenu& contextMenu) {
    // The page itself is built at once; just its routine is put off until Bootstrap calls it.
    bootstrap.initializeMarket =
        std::bind_front(&UI_MarketVisualisation::InitializeMarketRoutine, &BuildMarketPage(frame));
    BuildWheelPage(frame);
    // One dialog shows the items received from promo codes and from crafting alike, so it has to
    // exist before either.
    UI_MenuGetItem& received = UI_MenuGetItem::Build(frame.dialogs);
    PromoCodeActivation::Build(frame, home.side, received);
    UI_MenuCraft& craft = UI_MenuCraft::Build(frame, received);
    contextMenu.CraftRequested.Listen(craft, [&craft](TypeRare rarity) { craft.RefreshFilter(rarity); });
}

void BuildMenu(Engine::Scene& scene) {
    const MenuFrame frame = BuildMenuFrame(scene);
    KeepCharacterPictures(frame);
    // Created ahead of the pages because their builders fill in its functions.
    auto& bootstrap = scene.CreateObject("Bootstrap").Add<Bootstrap>();

    const HomeSlots home = BuildHomePage(frame);
    UI_Statistic& statistics = BuildStandingScreens(frame, home, bootstrap);
    GamesMapManager::Build(frame);
    UI_InventoryManager& inventoryView = BuildInventoryPage(frame);
    // Set here and not with the other start-up functions because it joins two pages, and the
    // inventory exists only now.
    bootstrap.initializeInventory = [&inventoryView, &statistics] {
        inventoryView.InitializeInventory();
        // The saved counters are looked up in the catalog's tables, which that load builds.
        statistics.LoadStatistic();
    };

    // The shop is built with the inventory view, and its case and box containers are needed by the
    // context menu and the buy dialog below. It therefore has to stand between them.
    const ShopParts shop = BuildShop(frame, inventoryView);
    BuildAdsButton(shop.header, frame.dialogs, Currency::Silver);
    BuildAdsButton(shop.header, frame.dialogs, Currency::Gold);
    BuildSettingsPage(frame.TitledPage(MenuPage::Settings, "Настройки").body);

    UI_ContextMenu& contextMenu = UI_ContextMenu::Build(frame);
    contextMenu.scenesCases = &shop.scenesCases;
    contextMenu.scenesBoxes = &shop.scenesBoxes;
    BuildItemSources(frame, home, bootstrap, contextMenu);
    UI_Buy& buy = UI_Buy::Build(frame);
    buy.CaseSceneContainer = &shop.scenesCases;
    buy.BoxSceneContainer = &shop.scenesBoxes;
    UI_Sell::Build(frame);
    UI_Notification::Build(frame);
}

}

// There is no read step as in MapScene, so whatever the menu loads while it is built, the
// character pictures included, is loaded within that one step.
Engine::SceneRecipe MenuScene(Engine::World&) {
    return {BuildMenu};
}

}
