/*
 * Checks that the menu's lasting screens show what the game's data holds: top bar, profile,
 * statistics, battle pass and missions. Tests change the data through the managers or by replacing
 * a save between two runs, then read the screens by visible text or by object name. CountInView
 * sees what is on view, while CountSwitchedOn also reaches into pages that are hidden at the
 * moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/data/battle_pass/battle_pass_manager.h"
#include "game/data/missions/task_manager.h"
#include "game/data/profile/profile_system.h"
#include "game/data/statistics/statistic_save.h"
#include "game/data/wallet/lvl_manager.h"
#include "game/menu/battle_pass/premium_dialog.h"
#include "game/menu/navigation/switcher_manager.h"
#include "game/menu/profile/name_dialog.h"
#include "game/menu/statistics/rarity_charts.h"
#include "menu_game.h"

namespace Orvandel {
namespace {

using Testing::MenuGame;

void RestartWith(MenuGame& game, const std::string& file, const std::string& text) {
    // The new run reads its saves some frames later, after the old one has written its last.
    game.Restart();
    game.Write(file, text);
    game.AwaitMenu();
}

long CountInView(MenuGame& game, const std::string& name) {
    return std::ranges::count(Engine::InspectUi(game.GetWorld()), name, &Engine::UiSighting::name);
}

// Searches below the object of the page switcher. The result is dereferenced at once, so the name
// has to exist there.
Engine::Object& Find(MenuGame& game, std::string_view name) {
    return *game.Shown<SwitcherManager>()->GetObject().FindChild(name);
}

long CountSwitchedOn(MenuGame& game, std::string_view page, const std::string& name) {
    // Inactive objects are included and each image is judged by its own switch, so marks can be
    // counted on a page whose parent is switched off.
    return std::ranges::count_if(
        Find(game, page).GetAllInChildren<Engine::Image>(Engine::Search::IncludeInactive),
        [&](Engine::Image* image) { return image->GetObject().Name() == name && image->GetObject().IsActiveSelf(); });
}

TEST(TopBar, FollowsTheLevelAndTheWallet) {
    MenuGame game({.silver = 777});
    game.Get<LvlManager>().AddExperience(650);
    game.Wallet().TryAddGold(nullptr, 4321);
    game.Step();
    // Of the 650 experience, 600 went into the levels already passed, which leaves 50 towards the
    // 300 of the next.
    for (const char* text : {"50|300", "777", "4321"}) EXPECT_TRUE(game.IsVisible(text)) << text;
}

TEST(NameDialog, KeepsTheIdAndStaysOpenWithoutAnAd) {
    MenuGame game({});
    game.Play({"#ProfileButton"});
    EXPECT_EQ(CountInView(game, "EditId"), 0);

    // The button for the id is not in view, so the dialog is opened by a direct call.
    Find(game, "NameDialog").Require<UI_ChangeNameMenu>().RefreshMenuID();
    game.Send({Engine::TextEvent{"7"}});
    game.Play({"Применить"});
    // Applying a new id depends on an ad. None is loaded, so the dialog stays open and the id
    // keeps its value despite the typed 7.
    EXPECT_TRUE(game.GetLog().Contains("Реклама еще не загрузилась"));
    EXPECT_TRUE(game.IsVisible("Изменить ID"));
    EXPECT_EQ(game.Get<ProfileSystem>().GetID(), "100000");
}

TEST(StatisticsScreen, ReplaysHugeCountsDropsUnknownIdsAndDrawsTheSlicesInTurn) {
    MenuGame game({});
    // The two counts of 2000000000 add up to 4000000000, more than a signed 32-bit integer can
    // hold, yet must still give halves. Id 9999 is not in the catalog, so two rows remain out of
    // three.
    RestartWith(game, "Statistic.json", R"({
        "caseDataInfos": [{"id": 11, "count": 3}, {"id": 9999, "count": 5}, {"id": 1, "count": 2000000000}],
        "amountStatistic": {"itemsRarsAmountBox": [0, 2000000000, 2000000000, 0, 0, 0]}, "Time": 3600})");
    game.Play({"#ProfileButton"});

    for (const char* text : {"CASE 'Траттория'", "BOXE 'Грядка'", "2000000000", "1 ч, 0 м"}) {
        EXPECT_TRUE(game.IsVisible(text)) << text;
    }
    EXPECT_EQ(CountInView(game, "CaseInfo"), 2);
    const auto& slices = game.Shown<UI_ItemsStatistic>()->boxes.slices;
    EXPECT_EQ(slices[0]->fillAmount, 0);
    EXPECT_FLOAT_EQ(slices[1]->fillAmount, 0.5f);
    EXPECT_FLOAT_EQ(slices[1]->fillStart, 0);
    EXPECT_FLOAT_EQ(slices[2]->fillAmount, 0.5f);
    // Each slice starts where the one before it ended, in degrees: half of 360 is 180.
    EXPECT_FLOAT_EQ(slices[2]->fillStart, 180);
}

TEST(StatisticsScreen, WritesThePlayTimeOnQuitButNeverBeforeItHasBeenRead) {
    MenuGame game({});
    game.Wait(10);
    const double played = game.Get<StatisticSave>().gameTime;
    // More than 10, because the second spent in AwaitMenu counts as well.
    EXPECT_GT(played, 10);

    game.Restart();
    // The second run is ended while it is still starting, before it has read the statistics. If it
    // wrote its own time at that point, the saved one would be lost.
    game.UntilLogged("Start Bootstrap Menu");
    game.Restart();
    game.AwaitMenu();
    // The one second added is that of AwaitMenu in the third run.
    EXPECT_NEAR(game.Get<StatisticSave>().gameTime, played + 1, 0.5);
}

TEST(StatisticsScreen, CountsTheTimeOfAMatchButNotOfItsPause) {
    MenuGame game({.items = {Testing::Ids::TURNIP}});
    game.Play({"#GamesTab", "#MapTile", "#PlayButton", "#BotCell", "Начать"});
    game.UntilVisible("Старт");
    // A reference to the live value, so it moves on with the game; before and paused are copies to
    // compare it with.
    const double& played = game.Get<StatisticSave>().gameTime;
    const double before = played;
    game.Play({"Старт"});
    game.Wait(3.5);
    // The half second at the end of Play and the 3.5 here make 4 seconds of match.
    EXPECT_GT(played, before + 3.9);

    game.SetKey(Engine::Key::Escape, true);
    game.UntilVisible("Продолжить", 1);
    const double paused = played;
    game.Wait(2);
    // Compared exactly, since not even one frame of the pause may count.
    EXPECT_EQ(played, paused);
}

TEST(PremiumDialog, SellsOnlyForTheFullPriceAndOnlyOnce) {
    MenuGame game({.gold = 199});
    game.Play({"Батл-пасс", "#PremiumButton"});
    // The price is 200, so 199 gold leaves the button disabled.
    EXPECT_FALSE(Find(game, "BuyPremium").Require<Engine::Button>().interactable);

    game.Wallet().TryAddGold(nullptr, 1);
    // The dialog is closed and opened again after the last coin arrives, and the purchase then
    // empties the wallet.
    game.Play({"Закрыть", "#PremiumButton", "#BuyPremium"});
    EXPECT_EQ(game.Wallet().GetGold(), 0);

    game.Wallet().TryAddGold(nullptr, 500);
    // Calls the purchase directly, past the button, to show that a pass already owned takes no
    // more gold.
    game.Shown<UI_BuyMenuBattlePass>()->BuyGoldPass();
    EXPECT_EQ(game.Wallet().GetGold(), 500);
}

TEST(PassScreens, MarkWhatIsPaidAndDropEveryLockAtThePurchase) {
    MenuGame game({});
    auto& pass = game.Get<BattlePassManager>();
    pass.AddExperience(33);
    // 33 experience reaches four levels. Their free rewards are claimed, while the paid side keeps
    // one lock per level; the purchase then claims the same four levels there, making 8.
    EXPECT_EQ(CountSwitchedOn(game, "BattlePassPage", "Claimed"), 4);
    EXPECT_EQ(CountSwitchedOn(game, "BattlePassPage", "Lock"), pass.MaxLvl());
    EXPECT_EQ(CountSwitchedOn(game, "HomePage", "Lock"), 1);
    EXPECT_EQ(CountSwitchedOn(game, "MissionsPage", "MissionLock"), game.Get<TaskConfig>().TasksGoldCount);

    pass.BuyGoldPass();
    EXPECT_EQ(CountSwitchedOn(game, "BattlePassPage", "Claimed"), 8);
    EXPECT_EQ(CountSwitchedOn(game, "MainMenu", "Lock") + CountSwitchedOn(game, "MainMenu", "MissionLock"), 0);

    // Far more than the pass needs, so both rewards of each level end up claimed and the level
    // stops at the maximum.
    pass.AddExperience(1000);
    EXPECT_EQ(CountSwitchedOn(game, "BattlePassPage", "Claimed"), 2 * pass.MaxLvl());
    game.Step();
    // Past the last level nothing new is announced: the summary goes on showing the last one.
    const auto shownLevel = [&](std::string_view side) {
        return Find(game, "HomePage")
            .FindChild(side)
            ->FindChild("Level")
            ->GetAllInChildren<Engine::Text>()
            .back()
            ->GetText();
    };
    EXPECT_EQ(shownLevel("FreeReward"), std::to_string(pass.MaxLvl()));
    EXPECT_EQ(shownLevel("GoldReward"), std::to_string(pass.MaxLvl()));
    EXPECT_EQ(game.GetLog().Count(Engine::Log::Level::Exception), 0);
}

TEST(ShippedMissions, FinishThePassEvenInThePoorestDrawAndWithoutAnAd) {
    MenuGame game({});
    const TaskConfig& missions = game.Get<TaskConfig>();
    const int least = std::ranges::min(missions.TaskInfos, {}, &TaskInfo::AddExp).AddExp;
    auto& pass = game.Get<BattlePassManager>();
    // Takes every mission of both lists to be the one that pays least, the worst a draw can bring.
    pass.AddExperience(least * (missions.TasksFreeCount + missions.TasksGoldCount));
    EXPECT_GE(pass.LVL(), pass.MaxLvl());
}

// On the desktop the lists are never renewed, so the player keeps what his first start draws.
TEST(ShippedMissions, AFreshStartSeldomDrawsOneTwiceAndNeverThrice) {
    constexpr int STARTS = 20;
    int startsWithARepeat = 0;
    for (int seed = 1; seed <= STARTS; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        // The folder holds no saves, unlike that of MenuGame, so the game goes through a real
        // first start. Declared before the game, it is also removed after it.
        const Testing::TempFolder folder;
        LaunchOptions options;
        options.application.dataFolder = folder.Path();
        options.application.seed = seed;
        Tools::GameDriver game(options);
        game.UntilLogged("[Bootstrap] Меню готово");

        // As the missions page words them.
        std::map<std::string, int> copies;
        for (const TaskPtr& task : game.Get<TaskManager>().GetAcrualTaskFree()) {
            // Keyed by the wording, so two missions that read alike count as copies even if they
            // differ in their targets.
            ++copies[task->TaskText + " " + task->Name];
        }
        const auto most = std::ranges::max_element(copies, {}, [](const auto& entry) { return entry.second; });
        // Without any missions there would be no largest entry to read below.
        ASSERT_NE(most, copies.end());
        EXPECT_LT(most->second, 3) << most->first;
        if (most->second > 1) ++startsWithARepeat;
    }
    EXPECT_LT(startsWithARepeat, STARTS / 2);
}

TEST(PassScreens, PreviewWhatARewardMayPay) {
    MenuGame game({});
    game.Play({"Батл-пасс", "Кейс"});
    EXPECT_TRUE(game.IsVisible("Полночь cas"));
    game.Play({"#MiniItem"});
    EXPECT_TRUE(game.IsVisible("Траттория cas"));
    game.Play({"+50"});
    EXPECT_TRUE(game.IsVisible("50 серебра"));
    // An amount of silver has no contents, so the small cells of the previous preview must be
    // gone.
    EXPECT_EQ(CountInView(game, "MiniItem"), 0);
}

TEST(MissionsScreen, ShowsAnOvershotMissionAtItsTargetAndOffersNoAdsOnDesktop) {
    MenuGame game({});
    // The free list holds one mission of the kind that opening cases advances, and the paid list
    // is empty, which brings up the message that all is done.
    RestartWith(game, "Task.json", R"({"TasksActualGold": [], "TasksActualFree": [
        {"TaskText": "Открой", "Name": "кейсы", "Progression": 2, "MaxProgression": 5, "AddExp": 1, "TaskType": 0}]})");
    game.Play({"Задания"});
    for (const char* text : {"Открой кейсы", "2|5", "Всё выполнено!"}) EXPECT_TRUE(game.IsVisible(text)) << text;
    EXPECT_EQ(CountInView(game, "SkipMission") + CountInView(game, "RenewMissions"), 0);

    // 2 + 4 = 6 overshoots the target of 5, and the screen shows 5|5.
    game.Get<TaskManager>().CheckTaskCompletion(TaskType::OpenCase, 4);
    game.Step();
    EXPECT_TRUE(game.IsVisible("5|5"));
    EXPECT_EQ(CountInView(game, "Completed"), 1);
}

}
}
