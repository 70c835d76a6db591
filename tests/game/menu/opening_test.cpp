/*
 * Follows a container from the press of the open button to the prize, in memory, on disk, in the
 * statistics and in the missions. The container leaves the inventory in memory at the press, while
 * the saves keep it until the prize comes in. Several tests therefore look at the game in the
 * middle of the spin, restart it there, or let a listener throw. The draw by rarity is also tested
 * alone, without a game.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <optional>

#include "engine/storage/files.h"
#include "game/data/missions/task_manager.h"
#include "game/data/statistics/statistic_manager.h"
#include "game/menu/context_menu/context_menu.h"
#include "game/menu/menu_game.h"
#include "game/menu/shop/roulette_case.h"

namespace Orvandel {
namespace {

using namespace Testing;
using enum TypeRare;

// A free list of missions, each given as its type, collection and target.
std::string Missions(std::initializer_list<std::array<int, 3>> missions) {
    std::vector<std::string> tasks;
    // The triple is ordered type, collection, target, but the text takes the target first, so the
    // arguments below are in another order.
    for (const auto [type, collection, target] : missions) {
        tasks.push_back(fmt::format(R"({{"TaskText":"","Name":"","Progression":0,"MaxProgression":{},"AddExp":1,)"
                                    R"("TaskType":{},"collection":{},"typeRare":0,"mapScene":""}})",
                                    target, type, collection));
    }
    return fmt::format(R"({{"TasksActualFree":[{}],"TasksActualGold":[]}})", fmt::join(tasks, ","));
}

std::vector<int> Progressions(MenuGame& game) {
    std::vector<int> progressions;
    for (const TaskPtr& task : game.Get<TaskManager>().GetAcrualTaskFree()) progressions.push_back(task->Progression);
    return progressions;
}

constexpr int OPEN_CASE = static_cast<int>(TaskType::OpenCase), OPEN_BOX = static_cast<int>(TaskType::OpenBox);
constexpr int ITALIANO = static_cast<int>(Collection::Italiano), VEGETABLES = static_cast<int>(Collection::Vegetables);

TEST(Roulette, DrawsByWeightAndPassesOnTheShareOfAMissingRarity) {
    const ItemInfo common({.typeRare = camon}), rare({.typeRare = rar}), grand({.typeRare = epic});
    const std::vector<const ItemInfo*> contents{&common, &rare, &grand};
    // Weights are relative: 6, 3 and 1 give 0.6, 0.3 and 0.1. In the second row no content is
    // uncamon, so its 2/4 goes to epic, the next weighted rarity: 0.25 + 0.5 = 0.75. In the third,
    // nothing is weighted after arcane, so its 0.75 is split evenly over the three items and rare
    // gets 0.25 + 0.25. Without weights each item is equally likely.
    const struct {
        std::vector<RarityProbability> weights;
        float common, rare, grand;
    } cases[] = {
        {{{camon, 6}, {rar, 3}, {epic, 1}}, 0.6f, 0.3f, 0.1f},
        {{{camon, 1}, {uncamon, 2}, {epic, 1}}, 0.25f, 0, 0.75f},
        {{{rar, 1}, {arcane, 3}}, 0.25f, 0.5f, 0.25f},
        {{}, 0.33f, 0.33f, 0.33f},
    };
    // With this many draws the standard deviation of a share is at most about 0.0035, so the
    // tolerance of 0.02 leaves room for chance.
    constexpr int DRAWS = 20000;
    for (const auto& c : cases) {
        Engine::Random random;
        std::map<TypeRare, float> shares;
        for (int i = 0; i < DRAWS; ++i)
            shares[GetRandomItemByRarity(contents, c.weights, random).typeRare()] += 1.0f / DRAWS;
        EXPECT_NEAR(shares[camon], c.common, 0.02f);
        EXPECT_NEAR(shares[rar], c.rare, 0.02f);
        EXPECT_NEAR(shares[epic], c.grand, 0.02f);
    }
}

TEST(Opening, ThePrizeIsTheCellSeenUnderTheMarkerOnEveryScreen) {
    // The screens differ in shape as well as in size, from 4:3 to 32:9, so a strip that stops
    // right for one shape alone would be caught.
    for (const glm::ivec2 screen : {glm::ivec2(1024, 768), {1280, 720}, {2560, 1080}, {3840, 1080}}) {
        SCOPED_TRACE(screen.x);
        MenuGame game(
            {.items = {Ids::TRATTORIA_CASE},
             .screen = screen,
             .missions = Missions({{OPEN_BOX, ITALIANO, 5}, {OPEN_CASE, VEGETABLES, 5}, {OPEN_CASE, ITALIANO, 5}})});
        // A seed for each screen makes the runs repeatable while letting the prizes differ.
        game.GetWorld().GetRandom() = Engine::Random(screen.x);
        game.Play({"#InventoryTab", "#InventoryCell", "Открыть", "#OpenButton"});
        // The container is gone from memory as soon as the spin starts, so the first item to
        // appear afterwards is the prize.
        EXPECT_TRUE(game.Items().empty());

        Engine::Object& strip = game.Shown<RouletteCase>()->GetObject();
        const Engine::Vec2 marker = strip.FindChild("Marker")->Require<Engine::UiRect>().ScreenBounds().Center();
        const IItemInfo* underMarker = nullptr;
        // The cell is looked up before each step, so when the prize arrives underMarker holds what
        // was seen on the frame just before. The frame limit ends a spin that never pays, and the
        // size check below then fails.
        for (int frame = 0; game.Items().empty() && frame < 1000; ++frame) {
            // Cleared on each frame, so that a marker over a gap gives null and not the cell of an
            // earlier frame.
            underMarker = nullptr;
            for (const UI_InventoryItem* cell : strip.GetAllInChildren<UI_InventoryItem>()) {
                if (cell->GetRect().ContainsScreenPoint(marker)) underMarker = &cell->item()->info();
            }
            game.Step();
        }
        ASSERT_EQ(game.Items().size(), 1u);
        EXPECT_EQ(&game.Items()[0]->info(), underMarker);
        EXPECT_EQ(game.Get<StatisticManager>().CasesAmount(), 1);
        EXPECT_EQ(game.Get<StatisticManager>().BoxesAmount(), 0);
        // The mission must match in both type and collection: the first asks for a box, the second
        // for another collection, and the third alone advances.
        EXPECT_EQ(Progressions(game), (std::vector{0, 0, 1}));
    }
}

TEST(Opening, BoxesBoughtTogetherOpenOneByOneAndNothingInterruptsTheStrip) {
    MenuGame game({.silver = 200, .missions = Missions({{OPEN_CASE, VEGETABLES, 5}, {OPEN_BOX, VEGETABLES, 2}})});
    game.Play({"#ShopTab", "#ShopTile", "Купить", "#MoreButton", "#BuyButton", "#InventoryTab", "#InventoryCell",
               "Открыть", "#OpenButton"});
    // The strip is spinning by now, so neither the way back, a second opening, a preview nor
    // another tab may be reachable.
    for (const char* target : {"Назад", "#OpenButton", "#PreviewCell", "#ShopTab"}) {
        for (const auto& sighting : InspectUi(game.GetWorld())) {
            // Matches a target as clicks name it, by text or by # and the object name.
            const bool isTarget = sighting.text == target || "#" + sighting.name == target;
            EXPECT_FALSE(isTarget && sighting.isReachable) << target;
        }
    }
    game.UntilVisible("Закрыть");
    game.Play({"Закрыть", "#OpenButton"});
    game.UntilVisible("Закрыть");
    game.Play({"Закрыть"});

    // Both boxes are used up, so the button can no longer be clicked.
    EXPECT_THROW(game.Click("#OpenButton"), Tools::PlayFailure);
    ASSERT_EQ(game.Items().size(), 2u);
    for (const ItemPtr& item : game.Items()) EXPECT_EQ(item->info().idCase(), Ids::GARDEN_BOX);
    EXPECT_EQ(game.Get<StatisticManager>().BoxesAmount(), 2);
    // The box mission reached its target of 2 and left the list, so what remains is the case
    // mission, still at 0.
    EXPECT_EQ(Progressions(game), (std::vector{0}));
}

// A kill during the spin must find the container unopened: the disk takes it and its prize together.
TEST(Opening, TheDiskKeepsTheContainerUntilItsPrizeIsIn) {
    MenuGame game({.items = {Ids::GARDEN_BOX}, .missions = Missions({{OPEN_BOX, VEGETABLES, 3}})});
    // Taken before the press, to be compared with the files in the middle of the spin.
    const std::string inventory = game.Read("InventoryData.json"), missions = game.Read("Task.json");
    game.Play({"#InventoryTab", "#InventoryCell", "Открыть", "#OpenButton"});
    game.Wait(2);
    EXPECT_TRUE(game.Items().empty());
    EXPECT_EQ(game.Read("InventoryData.json"), inventory);
    EXPECT_EQ(game.Read("Task.json"), missions);

    game.UntilVisible("Закрыть", 10);
    // Gives the save one more frame to reach the disk after the prize is shown.
    game.Step();
    // The quotes are part of the search, so a prize with an id such as 101 is not mistaken for the
    // box.
    EXPECT_THAT(game.Read("InventoryData.json"), testing::Not(testing::HasSubstr("\"1\"")));
    EXPECT_NE(game.Read("Task.json"), missions);
}

// A listener that fails at the press or while the prize comes in must not keep every later save off the disk.
TEST(Opening, AFaultDuringTheStepHoldsNoSaveBack) {
    for (const bool atThePress : {true, false}) {
        SCOPED_TRACE(atThePress ? "at the press" : "at the prize");
        MenuGame game({.items = {Ids::GARDEN_BOX, Ids::TURNIP}});
        game.Play({"#InventoryTab", "#InventoryCell", "Открыть"});
        InventoryManager& inventory = game.Get<InventoryManager>();
        // Takes any arguments, so that the same listener fits both events.
        const auto fail = [](auto&&...) { throw std::runtime_error("a faulty listener"); };
        Engine::Subscription fault =
            atThePress ? inventory.OnInventoryStateChangedEvent.Subscribe(fail) : Engine::Subscription();
        game.Play({"#OpenButton"});
        // Subscribed after the press, so that the opening starts normally and the fault strikes
        // when the prize is added.
        if (!atThePress) fault = inventory.ItemAddedEvent.Subscribe(fail);
        game.Wait(8);
        EXPECT_FALSE(game.Get<Engine::Files>().IsHeld());
        // The container must be gone from the file although a listener threw, which shows that the
        // save went through.
        EXPECT_THAT(game.Read("InventoryData.json"), testing::Not(testing::HasSubstr("\"1\"")));
    }
}

TEST(Opening, QuittingDuringTheSpinStillPaysThePrize) {
    MenuGame game({.items = {Ids::GARDEN_BOX}});
    game.Play({"#InventoryTab", "#InventoryCell", "Открыть", "#OpenButton"});
    game.Restart();
    game.AwaitMenu();
    ASSERT_EQ(game.Items().size(), 1u);
    EXPECT_EQ(game.Items()[0]->info().idCase(), Ids::GARDEN_BOX);
}

// A player who quits while the strip creeps must not be able to wait for a rare cell: the prize is the cell on which
// the strip would have stopped, whenever the game ends, however the frames of the spin fell and whatever else drew
// from the random source meanwhile.
TEST(Opening, QuittingAtAnyMomentOfASpinPaysWhereTheStripWouldHaveStopped) {
    constexpr double UNEVEN = 0;  // frames of all lengths, up to one that the clock cuts short
    constexpr double FRAMES[] = {0.004, 0.031, 1.0 / 60, 0.09, 0.011, 0.5};
    // Every case has to end on the same prize, whatever its frame lengths, its moment of quitting
    // or its extra draws.
    const struct {
        double frameSeconds;
        std::optional<double> quitAfter;  // seconds from the press; none lets the strip stop
        bool isRandomShared = false;      // something else draws from the random source each frame
    } cases[] = {{1.0 / 60, {}},  {1.0 / 144, {}},   {UNEVEN, {}},          {1.0 / 60, {}, true}, {1.0 / 60, 0},
                 {1.0 / 30, 0.8}, {UNEVEN, 2.5},     {1.0 / 30, 1.5, true}, {1.0 / 144, 4.7},     {1.0 / 60, 5.6},
                 {UNEVEN, 6.1},   {1.0 / 144, 6.45}, {1.0 / 60, 6.47, true}};
    // Set by the first case, which runs to the stop without quitting, and compared with all later
    // ones. A case that quits must not be moved to the front.
    std::optional<int> stoppedOn;
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format(
            "{}, {}{}", c.frameSeconds == UNEVEN ? "uneven frames" : fmt::format("frames of {} s", c.frameSeconds),
            c.quitAfter ? fmt::format("quit after {} s", *c.quitAfter) : "no quit",
            c.isRandomShared ? ", random source shared" : ""));
        MenuGame game({.items = {Ids::TRATTORIA_CASE}});
        // The same seed is set before the opening screen appears, so each case starts from the
        // same random numbers.
        game.GetWorld().GetRandom() = Engine::Random(2);
        game.Play({"#InventoryTab", "#InventoryCell", "Открыть"});
        // Click is used here and not Play, whose half second of waiting would go uncounted in
        // played.
        game.Click("#OpenButton");
        double played = 0;
        // Quitting happens at the first frame end at or past quitAfter. With uneven frames one
        // round lasts about 0.653 s, so 2.5 s is passed by the long frame of the fourth round, at
        // about 2.61 s.
        for (std::size_t frame = 0; c.quitAfter ? played < *c.quitAfter : game.Items().empty(); ++frame) {
            const double seconds = c.frameSeconds == UNEVEN ? FRAMES[frame % std::size(FRAMES)] : c.frameSeconds;
            // One extra draw each frame shifts the source, so a stop that was drawn during the
            // spin would come out different.
            if (c.isRandomShared) game.GetWorld().GetRandom().Value();
            game.GetWorld().Step(seconds);
            played += seconds;
            ASSERT_LT(played, 10);
        }
        if (c.quitAfter) {
            // Even the latest quit falls before the prize is in, so the item found after the
            // restart was paid because of the quit.
            EXPECT_TRUE(game.Items().empty());
            game.Restart();
            game.AwaitMenu();
        }

        ASSERT_EQ(game.Items().size(), 1u);
        const int prize = game.Items()[0]->info().id();
        if (!stoppedOn) stoppedOn = prize;
        EXPECT_EQ(prize, stoppedOn);
        const CaseDropCounts drops = game.Get<StatisticManager>().GetAmountItemsCase();
        // The drop is counted once, not a second time by the restart.
        EXPECT_EQ(std::accumulate(drops.begin(), drops.end(), 0), 1);
    }
}

TEST(Opening, TheSellShortcutNeverOffersTheLastItemOrOneThatIsGone) {
    for (const bool ownsAnother : {false, true}) {
        MenuSetup setup{.items = {Ids::GARDEN_BOX}};
        if (ownsAnother) setup.items = {Ids::GARDEN_BOX, Ids::TURNIP, Ids::TURNIP};
        MenuGame game(setup);
        game.Play({"#InventoryTab", "#InventoryCell", "Открыть", "#OpenButton"});
        game.UntilVisible("Закрыть");
        // With the box alone, the prize is the last item left and must not be offered for sale;
        // with two turnips beside it, it may be.
        EXPECT_EQ(game.IsVisible("ПРОДАТЬ ЗА"), ownsAnother);
        if (!ownsAnother) continue;
        game.Play({"#SellShortcut", "#SellButton"});
        // Selling leaves the result on screen but takes the offer away, since the prize no longer
        // exists.
        EXPECT_TRUE(game.IsVisible("Закрыть"));
        EXPECT_FALSE(game.IsVisible("ПРОДАТЬ ЗА"));
    }
}

TEST(Opening, AContainerWithoutAScreenOnlyLogsAnError) {
    const BoxData stray({.idChildScene = 99});
    MenuGame game({});
    // The context menu is called directly, since this container belongs to no inventory cell.
    UI_ContextMenu::instance->ContextMenuItemBox(std::make_shared<Item>(stray), {600, 400});
    game.Play({"Открыть"});
    EXPECT_TRUE(game.GetLog().Contains("no opening screen"));
    EXPECT_EQ(game.GetLog().Count(Engine::Log::Level::Exception), 0);
    EXPECT_FALSE(game.Shown<RouletteCase>());
}

}
}
