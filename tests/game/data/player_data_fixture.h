/*
 * Gives the data tests a common set of real managers, a catalog of four characters, one case and
 * one box, and a temporary folder to save in. The helpers add items to the inventory, list what it
 * holds and read the disk as the files leave it after a commit. State is shared through the
 * members, so the order of their declarations matters.
 */
#pragma once

#include <gmock/gmock.h>

#include <climits>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "game/data/battle_pass/battle_pass_manager.h"
#include "game/data/catalog/game_case_data_config.h"
#include "game/data/inventory/inventory_manager.h"
#include "game/data/missions/task_manager.h"
#include "game/data/wallet/balance_manager.h"
#include "game/data/wallet/lvl_manager.h"
#include "support/temp_folder.h"

namespace Testing {

// The real managers over a tiny catalog, with their files in a temporary folder.
struct PlayerDataFixture : testing::Test {
    PlayerDataFixture() {
        // The catalog keeps the addresses of the members below, so it is only usable while this
        // fixture lives.
        catalog.AllItems = {&common, &rare, &epic};
        catalog.AllItemsNoInCaseBoxe = {&arcane};
        catalog.casesDatas = {&faceCase};
        catalog.boxesDatas = {&gardenBox};
    }

    static Orvandel::ItemInfo Character(int id, Orvandel::TypeRare rarity) {
        return Orvandel::ItemInfo({.id = id, .typeRare = rarity, .boosts = std::vector<const Orvandel::BoostBase*>()});
    }

    Orvandel::ItemPtr Own(const auto& info, bool isNew = true) {
        // The concrete type of info reaches Item's constructor, so characters, cases and boxes can
        // all be passed.
        const auto item = std::make_shared<Orvandel::Item>(info);
        // The mark has to be set before the item is added, because it decides the place in the
        // list.
        item->SetIsNew(isNew);
        inventory.TryAddItem(this, item);
        return item;
    }

    // What a kill would leave: the disk after the files' next commit.
    std::string OnDisk(const std::string& name) {
        files.Commit();
        return folder.Read(name);
    }
    bool IsOnDisk(const std::string& name) {
        files.Commit();
        return folder.Has(name);
    }

    // Ids come in list order and repeat for repeated items, so a comparison also checks the
    // sorting.
    std::vector<int> OwnedIds() const {
        std::vector<int> ids;
        for (const auto& item : inventory.GetAllItems()) ids.push_back(item->info().id());
        return ids;
    }

    const Orvandel::ItemInfo common = Character(1, Orvandel::TypeRare::camon);
    const Orvandel::ItemInfo rare = Character(2, Orvandel::TypeRare::rar);
    const Orvandel::ItemInfo epic = Character(3, Orvandel::TypeRare::epic);
    const Orvandel::ItemInfo arcane = Character(4, Orvandel::TypeRare::arcane);
    const Orvandel::CasesData faceCase{
        {.id = 20, .idChildScene = 2, .title = "Лица", .cost = 150, .collection = Orvandel::Collection::Face}};
    const Orvandel::BoxData gardenBox{{.id = 30, .title = "Грядка", .collection = Orvandel::Collection::Vegetables}};
    Orvandel::GameCaseDataConfig catalog;

    // Members are built from top to bottom and destroyed in reverse: files needs the folder's
    // path, pass and tasks need files and random, and subscriptions end before the managers they
    // listen to.
    TempFolder folder;
    Engine::Files files{folder.Path()};
    Engine::Random random;
    Engine::Log::Recorder log;
    Orvandel::InventoryManager inventory;
    Orvandel::BalanceManager balance;
    Orvandel::LvlManager level;
    Orvandel::BattlePassManager pass{files, random};
    Orvandel::TaskManager tasks{files, random};
    Engine::Subscriptions subscriptions;
};

}
