/*
 * Starts a complete game on saves written to a temporary folder and gives tests short ways to
 * click and look around in it. MenuSetup is turned into save files and launch options before the
 * driver starts, and the constructor returns once the menu takes input. After a restart the test
 * has to call AwaitMenu itself.
 */
#pragma once

#include <fmt/format.h>

#include "driver/game_driver.h"
#include "game/data/inventory/inventory_manager.h"
#include "game/data/wallet/balance_manager.h"
#include "support/temp_folder.h"

namespace Testing {

// Ids of the shipped catalog.
namespace Ids {
constexpr int GARDEN_BOX = 1, TRATTORIA_CASE = 11, TURNIP = 101, ONION = 103, CABBAGE = 105, PUMPKIN = 106,
              RADIATOR = 204, CHEESE = 504;
}

// Tests fill this with designated initializers, so the fields must keep their order.
struct MenuSetup {
    std::vector<int> items;
    bool areNew = false;
    int silver = 0;
    int gold = 0;
    glm::ivec2 screen{1280, 720};
    std::string promoUrl{};
    std::string missions{};  // the missions file, when not drawn anew
};

// The whole game, started on a returning player's saves, with the menu ready for input.
class MenuGame : public TempFolder, public Orvandel::Tools::GameDriver {
public:
    explicit MenuGame(const MenuSetup& setup) : GameDriver(Prepare(*this, setup)) { AwaitMenu(); }

    void AwaitMenu() {
        UntilLogged("[Bootstrap] Меню готово");
        Wait(1);
    }

    // The first active component of the menu.
    template <class Component>
    Component* Shown() {
        return GetWorld().PersistentScene().Find<Component>();
    }

    Orvandel::BalanceManager& Wallet() { return Get<Orvandel::BalanceManager>(); }
    const Orvandel::ItemList& Items() { return Get<Orvandel::InventoryManager>().GetAllItems(); }

    // Targets are given as a visible text or as # and an object name. The half second passes once,
    // after the last click.
    void Play(std::initializer_list<const char*> clicks) {
        for (const char* target : clicks) Click(target);
        Wait(0.5);
    }

private:
    static Orvandel::LaunchOptions Prepare(const TempFolder& folder, const MenuSetup& setup) {
        // Ids 1 and 101 become "1","101". An empty list is handled apart, since the outer quotes
        // would otherwise leave one blank id in it.
        const std::string ids = setup.items.empty() ? "" : fmt::format("\"{}\"", fmt::join(setup.items, "\",\""));
        const std::vector<std::string> marks(setup.items.size(), setup.areNew ? "true" : "false");
        folder.Write("InventoryData.json",
                     fmt::format(R"({{"itemIds":[{}],"isItemNew":[{}]}})", ids, fmt::join(marks, ",")));
        folder.Write("GameData.json",
                     fmt::format(R"({{"BalanceSilver":{},"BalanceGold":{},"Experience":0,"isFirstStart":false}})",
                                 setup.silver, setup.gold));
        if (!setup.missions.empty()) folder.Write("Task.json", setup.missions);
        Orvandel::LaunchOptions options;
        options.application.dataFolder = folder.Path();
        options.application.window.width = setup.screen.x;
        options.application.window.height = setup.screen.y;
        options.game.promoUrl = setup.promoUrl;
        return options;
    }
};

}
