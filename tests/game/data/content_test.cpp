/*
 * Loads the content that ships with the game and checks it as a whole: that its prices leave no
 * way to make gold from nothing, that characters, containers, maps and missions refer to each
 * other correctly, and that the installers serve it through a container. The economy tests share
 * one calculation of what an opened container sells for on average. The last test works on a copy
 * of the files, puts in one mistake at a time and expects the loader to name its place.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/inject/container.h"
#include "engine/storage/files.h"
#include "game/data/data_installer.h"
#include "game/data/game_content.h"
#include "game/data/profile/profile_config.h"
#include "game/data/statistics/statistic_save.h"
#include "support/temp_folder.h"

using namespace Orvandel;
using testing::HasSubstr;

namespace {

constexpr int CRAFT_INGREDIENTS = 10;

struct ShippedContent : testing::Test {
    Engine::Assets assets;
    // Needs assets, so it comes after it, and catalog refers into it. Only the pointer is const,
    // so a test can still change the catalog through that reference.
    const std::unique_ptr<GameContent> content = LoadGameContent(assets);
    GameCaseDataConfig& catalog = content->catalog;
};

// In gold. It holds only while the container has every rarity of the odds, which is checked on the way.
double ExpectedSaleValue(const LootContainerConfig& container, const std::vector<RarityProbability>& odds) {
    double value = 0;
    double totalWeight = 0;
    size_t reachable = 0;
    for (const RarityProbability& entry : odds) {
        double costs = 0;
        int count = 0;
        for (const ItemInfo* item : container.itemInfos()) {
            if (item->typeRare() != entry.rarity) continue;
            costs += item->cost();
            ++count;
        }
        // Without items of this rarity the division below gives NaN, and the comparisons made by
        // the callers then fail as well. ASSERT cannot be used here, because the function returns
        // a value.
        EXPECT_GT(count, 0) << container.title() << " has no " << NameOf(entry.rarity);
        value += entry.probability * costs / count;
        totalWeight += entry.probability;
        reachable += count;
    }
    // An item whose rarity has no odds is not counted, so the two numbers would differ.
    EXPECT_EQ(reachable, container.itemInfos().size()) << container.title() << " lists what it never drops";
    return value / totalWeight;
}

// The market sells above the sale price, and a case pays less than it costs; so if no craft raises the sale value
// either, no chain of the three makes gold.
TEST_F(ShippedContent, NoCycleOfBuyingCraftingAndSellingMakesGold) {
    for (const CasesData* lootCase : catalog.casesDatas) {
        EXPECT_LT(ExpectedSaleValue(*lootCase, catalog.caseRarityProbabilities), lootCase->cost()) << lootCase->title();
    }
    for (const ItemInfo& ingredient : content->items) {
        // The highest rarity has nothing above it to be crafted into.
        if (ingredient.typeRare() == TypeRare::arcane) continue;
        const auto prizes =
            catalog.GetAllItemsByRare(static_cast<TypeRare>(static_cast<int>(ingredient.typeRare()) + 1));
        EXPECT_FALSE(prizes.empty()) << ingredient.title() << " cannot be crafted into anything";
        for (const ItemInfo* prize : prizes) {
            // The bound holds for each prize and not just on average, so even the luckiest craft
            // cannot gain: ten ingredients worth 5 may give at most 50.
            EXPECT_LE(prize->cost(), CRAFT_INGREDIENTS * ingredient.cost())
                << prize->title() << " from " << ingredient.title();
        }
    }
}

TEST_F(ShippedContent, TheSecondBoxTakesThreeShortRunsAndTheFirstCaseHalfAnHour) {
    constexpr int SHORT_RUN_SILVER = 35;
    // A double, so that dividing by the box cost below keeps its fraction.
    constexpr double HALF_HOUR_SILVER = 30 * 40;  // two thirds of the time are spent running
    const BoxData& box = *catalog.boxesDatas.front();
    EXPECT_LE(box.cost(), 3 * SHORT_RUN_SILVER);

    // Boxes are paid for in silver and their contents sell for gold. At a cost of 100, half an
    // hour buys 12 boxes, and their sale has to pay for one case but not for two.
    const double gold = HALF_HOUR_SILVER / box.cost() * ExpectedSaleValue(box, catalog.boxRarityProbabilities);
    EXPECT_GE(gold, catalog.casesDatas.front()->cost());
    EXPECT_LT(gold, 2 * catalog.casesDatas.front()->cost());
    for (const BoxData* other : catalog.boxesDatas) {
        EXPECT_LT(ExpectedSaleValue(*other, catalog.boxRarityProbabilities), other->cost() / 5.0) << other->title();
    }
}

TEST_F(ShippedContent, EveryCharacterResolvesAndKnowsWhereItDrops) {
    catalog.InitializeDatabase();
    // Compares addresses, so two characters sharing an id would show up: the lookup could return
    // only one of them.
    for (const ItemInfo& item : content->items) EXPECT_EQ(catalog.FindItem(item.id()), &item);
    for (const ItemInfo* item : catalog.AllItems) {
        // A character's idCase may name a box or a case, so both are searched.
        const LootContainerConfig* home = catalog.FindBoxId(item->idCase());
        if (!home) home = catalog.FindCaseId(item->idCase());
        // Must stop the test, as home is used in the next line.
        ASSERT_NE(home, nullptr) << item->title();
        EXPECT_EQ(home->collection(), item->collection()) << item->title();
    }
    for (const ItemInfo* promo : catalog.AllItemsNoInCaseBoxe) {
        EXPECT_EQ(promo->idCase(), 0) << promo->title();
        // Crafting draws from this list, so a promo character in it could be crafted.
        EXPECT_THAT(catalog.GetAllItemsByRare(promo->typeRare()), testing::Not(testing::Contains(promo)));
    }
}

TEST_F(ShippedContent, TheInstallersServeItWithTheBoostsOfTheGivenFactory) {
    // The folder, files and random are declared outside the block, so they outlive the container
    // that is bound to them.
    const Testing::TempFolder folder;
    Engine::Files files(folder.Path());
    Engine::Random random;
    size_t boostsMade = 0;
    {
        Engine::Container container;
        container.BindInstance(assets);
        container.BindInstance(files);
        container.BindInstance(random);
        // Counts its calls, to show that the boosts come from the factory passed in, one for each
        // boost in the content.
        InstallGameContent(container, [&](const BoostSettings& settings) {
            ++boostsMade;
            return MakeInertBoost(settings);
        });
        InstallPlayerData(container);
        container.CreateEager();
        // The same address, so changes made through one are seen through the other.
        EXPECT_EQ(&container.Resolve<GameCaseDataConfig>(), &container.Resolve<GameContent>().catalog);
        EXPECT_EQ(container.Resolve<ProfileConfig>().Avatars(), content->avatars);
        EXPECT_EQ(&StatisticSave::GetInstance(), &container.Resolve<StatisticSave>());
    }
    EXPECT_EQ(boostsMade, content->boosts.size());
    // The instance is gone with the container that held it, and asking for it throws instead of
    // returning a dangling reference.
    EXPECT_THROW(StatisticSave::GetInstance(), std::logic_error);
}

TEST_F(ShippedContent, EveryContainerAndMapHasAMission) {
    // Takes each condition as a generic lambda, so one search serves cases, boxes and maps.
    const auto hasTemplate = [&](auto isFor) { return std::ranges::any_of(content->missions.TaskInfos, isFor); };
    for (const CasesData& lootCase : content->cases) {
        EXPECT_TRUE(hasTemplate([&](const TaskInfo& task) {
            return task.TaskType == TaskType::OpenCase && task.collection == lootCase.collection();
        })) << lootCase.title();
    }
    for (const BoxData& box : content->boxes) {
        EXPECT_TRUE(hasTemplate([&](const TaskInfo& task) {
            return task.TaskType == TaskType::OpenBox && task.collection == box.collection();
        })) << box.title();
    }
    for (const GameMenuInfo& map : content->maps) {
        // Matched by address: the template has to point at this very entry of maps, not at an
        // equal copy.
        EXPECT_TRUE(hasTemplate([&](const TaskInfo& task) { return task.gameMenuInfo == &map; })) << map.Key();
    }
}

// Each case makes one mistake in a copy of the shipped files.
TEST_F(ShippedContent, AMistakeIsReportedWithItsFileLineAndKey) {
    namespace fs = std::filesystem;
    const Testing::TempFolder folder;
    for (const fs::directory_entry& entry : fs::directory_iterator(assets.Folder())) {
        const std::string name = entry.path().filename();
        // Everything except the content folder is only linked, which spares copying pictures and
        // sounds that the loader checks for. The target is made absolute because a relative link
        // would be resolved from the temporary folder. Content is really copied, since writing
        // through a link would change the shipped files.
        if (name != "content") fs::create_symlink(fs::absolute(entry.path()), folder.PathOf(name));
    }
    fs::copy(assets.PathOf("content"), folder.PathOf("content"), fs::copy_options::recursive);

    // Each row replaces the first match of right with wrong. A trailing " #" turns the rest of the
    // line into a YAML comment, so the old value does not get in the way. The maps row puts a
    // whole new list in front and renames the old one to "rest"; its line break comes after the
    // mistake, so the line number still holds.
    const struct {
        std::string file, right, wrong, report;
    } cases[] = {
        {"catalog/shop", "id: 11", "id: 101", "cases[0].id: 101 is already the id of"},
        {"catalog/shop", "idChildScene: 1", "idChildScene: 0", "boxes[1].idChildScene: must be 1"},
        {"catalog/shop", "items: [turnip,", "items: [] #", "boxes[0].items: needs at least one"},
        {"catalog/shop", "[spaghetti,", "[onion,", "cases[0].items[0]: \"onion\" is below rar"},
        {"catalog/shop", "[turnip,", "[radish,", "boxes[0].items[0]: there is no character"},
        {"catalog/items", "slug: turnip", "slug: radish", "AllItems[0].slug: there is no picture"},
        {"catalog/items", "slug: turnip", "slug: onion-2", "AllItems[0].slug: there is no sound"},
        {"catalog/items", "rarity: camon", "rarity: box", "AllItems[0].rarity: \"box\" is not one of"},
        {"catalog/items", "secondFace: true", "secondFase: true", "AllItems[2].secondFase: unknown key"},
        {"catalog/boosts", "cooldown: ", "cooldown: -", "boosts[0].cooldown: -"},
        {"battle_pass", "intervalLvls: 10", "intervalLvls: 0", "intervalLvls: 0 is outside"},
        {"battle_pass", "items: [onion,", "items: [] #", "rewards[5].items: needs at least one"},
        {"missions", "maxProgression: 6", "maxProgression: 2", "templates[0].maxProgression: 2 is outside"},
        {"missions", "Vegetables", "Italiano", "templates[0].collection: the shop has no such"},
        {"missions", "type: Crafting", "type: GameRunTime, map: moon, maxProgression: 60, text: a, addExp: 1} #",
         "templates[8].map: there is no map entry"},
        {"maps", "games:", "games: [{name: a, description: b, maps: [{scene: Moon}]}]\nrest:",
         "games[0].maps[0].scene: there is no map"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wrong);
        const std::string file = "content/" + c.file + ".yaml";
        const std::string original = folder.Read(file);
        const size_t at = original.find(c.right);
        // If the shipped text changes and the pattern is gone, the test stops here, before the
        // replace.
        ASSERT_NE(at, std::string::npos);
        const auto line = 1 + std::count(original.begin(), original.begin() + at, '\n');
        // Edits a copy, because the unchanged text is written back at the end of the pass. Without
        // that, the mistakes would pile up and an earlier one could be reported instead.
        folder.Write(file, std::string(original).replace(at, c.right.size(), c.wrong));

        Engine::Assets broken(folder.Path());
        EXPECT_THAT([&] { LoadGameContent(broken); }, testing::ThrowsMessage<Engine::ContentError>(HasSubstr(
                                                          file + ":" + std::to_string(line) + ": " + c.report)));
        folder.Write(file, original);
    }
}

}
