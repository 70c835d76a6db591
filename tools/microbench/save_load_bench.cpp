/*
 * Writes a save of 5000 random items to a temporary folder, then times how long the game takes to
 * load it back. The files are committed before a small scene is built around the loader, with the
 * services it needs bound to the same objects that the benchmark holds. Each iteration empties the
 * inventory and loads again, while an event handler counts the items that arrive.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "game/data/catalog/random_choice.h"
#include "game/data/game_content.h"
#include "game/data/inventory/inventory_manager.h"
#include "game/data/saves/data_save_load.h"
#include "game/data/saves/json_save_system.h"
#include "game/data/wallet/balance_manager.h"
#include "game/data/wallet/lvl_manager.h"

using namespace Orvandel;

namespace {

constexpr int OWNED_ITEMS = 5000;

ItemList DrawCollection(const GameCaseDataConfig& catalog) {
    Engine::Random random;
    ItemList items;
    for (int i = 0; i < OWNED_ITEMS; ++i) {
        items.push_back(std::make_shared<Item>(*RandomChoice(random, catalog.AllItems)));
        // One item in ten is marked as new, 500 of the 5000.
        items.back()->SetIsNew(i % 10 == 0);
    }
    return items;
}

// The whole start-up load of a large collection, from the file to one event per item. The budget is 100 ms.
// The game writes its file in display order; a shuffled one is the hard case.
void LoadInventory(benchmark::State& state, bool isShuffled) {
    Engine::Log::SetConsoleOutput(false);
    Engine::Assets assets;
    const auto content = LoadGameContent(assets);
    Engine::Files files(std::filesystem::temp_directory_path() / ("orvandel-bench-" + std::to_string(getpid())));
    InventoryManager inventory;
    BalanceManager balance;
    LvlManager level;

    // This inventory keeps the items as drawn. Loading them one by one into the other gives the
    // same collection in the order that the game would write.
    const InventoryManager shuffled(DrawCollection(content->catalog));
    for (const ItemPtr& item : shuffled.GetAllItems()) inventory.TryLoadItem(nullptr, item);
    JsonSaveSystem::SaveInventory(files, isShuffled ? shuffled : inventory, "");
    JsonSaveSystem::SaveGameData(files, balance, level, false);
    files.Commit();

    Engine::World world;
    DataSaveLoad* saves = nullptr;
    world.BuildScene("Menu", [&](Engine::Scene& scene) {
        Engine::Container& container = scene.GetContainer();
        container.BindInstance(files);
        container.BindInstance(content->catalog);
        container.BindInstance(inventory);
        container.BindInstance(balance);
        container.BindInstance(level);
        // The pointer leaves the lambda because the loop calls the loader directly. The scene owns
        // the component, so the world must outlive the loop.
        saves = &scene.CreateObject("Saves").Add<DataSaveLoad>();
    });

    int loaded = 0;
    const auto counting = inventory.ItemLoadEvent.Subscribe([&](Engine::Sender, const ItemPtr&, int) { ++loaded; });
    for ([[maybe_unused]] auto iteration : state) {
        loaded = 0;
        // Without the reset, each iteration would load on top of the items of the last one. Its
        // cost is part of the measured time.
        inventory.Reset();
        saves->InitializeSaveData();
    }
    // The count restarts with each iteration, so this checks the last load.
    if (loaded != OWNED_ITEMS) state.SkipWithError("not every item was loaded");
    std::filesystem::remove_all(files.Folder());
}

BENCHMARK_CAPTURE(LoadInventory, 5000_in_display_order, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadInventory, 5000_shuffled, true)->Unit(benchmark::kMillisecond);

}
