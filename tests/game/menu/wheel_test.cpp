/*
 * Checks the prize wheel from its pure rules up to whole spins in a running menu, with restarts in
 * between. Since the prize is random, the spin tests compare total wealth, gold plus the cost of
 * owned items, instead of expecting a particular reward. The free spin is tested by replacing the
 * wall clock, and the saving by comparing the files during a spin with those from before it. A
 * spin has to be paid out once whether it runs to its end, is left early or is cut off by
 * quitting.
 */
#include <gtest/gtest.h>

#include "engine/core/wall_clock.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui_system.h"
#include "game/data/game_content.h"
#include "game/menu/wheel/scrolling_spin.h"
#include "menu_game.h"

namespace Orvandel {
namespace {

using namespace Testing;
using namespace std::chrono_literals;
using enum TypeRare;

// A sector without an item pays its gold amount, so both kinds of prize can be compared with a
// price.
int ValueOf(const WheelSector& sector) {
    return sector.itemInfo ? sector.itemInfo->cost() : sector.gold;
}

// Silver is left out, as spins are paid in gold and prizes are gold or items.
int Wealth(MenuGame& game) {
    int gold = game.Wallet().GetGold();
    for (const ItemPtr& item : game.Items()) gold += item->info().cost();
    return gold;
}

void ExpectWealthKeptAcrossARestart(MenuGame& game) {
    const int wealth = Wealth(game);
    game.Restart();
    game.AwaitMenu();
    EXPECT_EQ(Wealth(game), wealth);
}

// The wedge that a finger would hit just beyond the arrow's tip.
const WheelSector& UnderTheArrow(MenuGame& game) {
    const auto& arrow = game.Shown<ScrollingSpin>()->ArrowUI->Require<Engine::UiRect>();
    const Engine::Vec2 tip = arrow.Placement().ToScreen({0, -0.6f * arrow.Size().y});
    Engine::Object* hit = game.GetWorld().Get<Engine::UiSystem>().HitTest(tip);
    if (!hit) throw std::runtime_error("The arrow points at nothing");
    return hit->Require<UI_SectroData>().prize;
}

TEST(WheelRules, SectorsAreChosenByTheWeightOfTheirRarity) {
    const TypeRare sectors[] = {rar, epic, legendary, camon, rar};
    const struct {
        // The roll runs from 0 to 1 with both ends allowed, and 1 must still give the last sector
        // instead of an index past the end. Between 0.65 and 0.66 the choice jumps from index 2 to
        // 4, passing over the camon sector at 3.
        float roll;
        size_t index;
    } cases[] = {{0, 0}, {0.34f, 0}, {0.35f, 1}, {0.5f, 1}, {0.58f, 2}, {0.65f, 2}, {0.66f, 4}, {1, 4}};
    for (const auto& c : cases) EXPECT_EQ(WheelRules::ChooseSector(sectors, c.roll), c.index) << c.roll;
}

TEST(WheelRules, OnlyAWellFormedTimeIsRead) {
    const WheelRules::UtcTime time =
        std::chrono::sys_days(2025y / 1 / 31) + 18h + 5min + 9s + WheelRules::Ticks(1234567);
    EXPECT_EQ(WheelRules::ParseTime("2025-01-31T18:05:09.1234567Z"), time);
    // Besides text of the wrong shape, this covers well-shaped times that do not exist, such as 30
    // February and hour 25.
    for (const char* text : {"", "yesterday", "2025-02-30T18:05:09.1234567Z", "2025-01-31T25:05:09.1234567Z",
                             "2025-01-31T18:05:09.12x4567Z", "9999-99-99T99:99:99.9999999Z"}) {
        EXPECT_FALSE(WheelRules::ParseTime(text)) << text;
    }
}

TEST(Wheel, EveryTypeCostsMoreThanItsPrizesSellForOnAverage) {
    MenuGame game({});
    const WheelConfig& wheel = game.Get<GameContent>().wheel;
    for (const TypeSpin& type : wheel.typesSpins) {
        // The average is the sum of weight * value over the sum of the weights, taken over the
        // sectors that the type enables. A type with no weight at all would give 0 / 0, and the
        // comparison with NaN fails the test too.
        double value = 0, weight = 0;
        for (const WheelSector& sector : wheel.sectors) {
            if (!type.Enables(sector.typeRare)) continue;
            value += WheelRules::WeightOf(sector.typeRare) * ValueOf(sector);
            weight += WheelRules::WeightOf(sector.typeRare);
        }
        EXPECT_LT(value / weight, type.price) << type.name;
    }
}

TEST(Wheel, ChargesEachTypesPriceAndPaysTheSectorUnderTheArrow) {
    MenuGame game({.gold = 10'000});
    game.Play({"#WheelTab"});
    const auto& types = game.Get<GameContent>().wheel.typesSpins;
    // The dearer types come first, while the free spin is still waiting.
    for (size_t spin = 1; spin <= 9; ++spin) {
        SCOPED_TRACE(spin);
        // The wheel starts at type 0 and #NextWheel is pressed before each spin, so spin 1 uses
        // type 1 and the index wraps round after the last type.
        const TypeSpin& type = types[spin % types.size()];
        const int before = Wealth(game);
        game.Play({"#NextWheel", "#SpinButton"});
        game.UntilVisible("Закрыть", 5);
        game.Play({"Закрыть"});
        const WheelSector& prize = UnderTheArrow(game);
        EXPECT_TRUE(type.Enables(prize.typeRare));
        // Type 0 first comes up when spin equals the number of types, and that one is free. When
        // it comes round again the free spin is used up and it costs its price.
        EXPECT_EQ(Wealth(game), before - (spin == types.size() ? 0 : type.price) + ValueOf(prize));
    }
    ExpectWealthKeptAcrossARestart(game);
}

TEST(Wheel, ATapPreviewsTheWedgeUnderItAndNotTheNeighbourWhoseRectangleLiesOverIt) {
    MenuGame game({});
    game.Play({"#WheelTab"});
    const SpinDataManager& wheel = *game.Shown<SpinDataManager>();
    for (const UI_SectroData* sector : wheel.sectorsDatas) {
        SCOPED_TRACE(sector->angleCenterSector);
        const Engine::UiRect& wedge = sector->Image->GetRect();
        // Halfway out and toward the next wedge, which is drawn later.
        const Engine::Vec2 pixel = wedge.Placement().ToScreen(wedge.Size() * Engine::Vec2(-0.2f, 0.5f));
        // ToScreen and ClickAt count the vertical axis from opposite edges, hence the flip by the
        // screen height.
        game.ClickAt({pixel.x, static_cast<float>(MenuSetup{}.screen.y) - pixel.y});
        const WheelSector& prize = sector->prize;
        EXPECT_EQ(wheel.spinPrewPanel->textName->GetText(), prize.itemInfo ? prize.itemInfo->title() : "Gold");
        EXPECT_EQ(wheel.spinPrewPanel->rareText->GetText(), NameOf(prize.typeRare));
    }
}

TEST(Wheel, TheFreeSpinIsSavedAtOnceAndComesBackAfterADay) {
    MenuGame game({});
    Engine::WallClock::TimePoint now = std::chrono::sys_days(2025y / 1 / 31) + 10h;
    // The lambda refers to the local variable, so adding to now moves the game's clock from there
    // on.
    game.Get<Engine::WallClock>().UtcNow = [&now] { return now; };
    game.Play({"#WheelTab", "#SpinButton"});
    // Despite its key, the stored value is the moment of the spin, and the day of waiting is
    // counted from it. A second Preferences reads it back from Files instead of asking the live
    // object.
    EXPECT_EQ(Engine::Preferences(game.Get<Engine::Files>()).GetString("EndTimeSpin"), "2025-01-31T10:00:00.0000000Z");
    game.UntilVisible("Закрыть", 5);
    game.Play({"Закрыть"});
    now += 1s;
    game.UntilVisible("Бесплатный прокрут через 23:59:59", 1);
    // Together with the first second this makes 24h - 1s since the spin, so one second remains.
    // The next step reaches exactly 24 hours, which is already enough.
    now += 24h - 2s;
    game.UntilVisible("Бесплатный прокрут через 00:00:01", 1);
    now += 1s;
    game.UntilVisible("Крутить бесплатно", 1);
}

TEST(Wheel, ASpinStoredLaterThanTheClockWaitsNoLongerThanADay) {
    MenuGame game({});
    Engine::Preferences& preferences = game.Get<Engine::Preferences>();
    // This lies three days ahead of the clock set below. Taken as it stands it would mean a wait
    // of four days, so the wheel must pull it back to the present and store that.
    preferences.SetString("EndTimeSpin", "2025-02-03T10:00:00.0000000Z");
    preferences.Save();
    game.Restart();
    game.AwaitMenu();
    Engine::WallClock::TimePoint now = std::chrono::sys_days(2025y / 1 / 31) + 10h;
    game.Get<Engine::WallClock>().UtcNow = [&now] { return now; };
    game.Play({"#WheelTab"});
    game.UntilVisible("Бесплатный прокрут через 24:00:00", 1);
    EXPECT_EQ(Engine::Preferences(game.Get<Engine::Files>()).GetString("EndTimeSpin"), "2025-01-31T10:00:00.0000000Z");
    now += 1s;
    game.UntilVisible("Бесплатный прокрут через 23:59:59", 1);
    now += 24h - 1s;
    game.UntilVisible("Крутить бесплатно", 1);
}

TEST(Wheel, DoesNotSpinWithoutGoldOrWithoutASectorInPlay) {
    MenuGame game({.gold = 300});
    TypeSpin& second = game.Get<GameContent>().wheel.typesSpins[1];
    // A camon sector is not drawn, so with all three rarities set to it this type has nothing to
    // land on. The first press must therefore do nothing, and the press on the next type fails for
    // lack of gold.
    second.typeRareFirst = second.typeRareSecond = second.typeRareThird = camon;
    game.Play({"#WheelTab", "#NextWheel", "#SpinButton", "#NextWheel", "#SpinButton"});
    EXPECT_TRUE(game.IsVisible("Не хватает золота"));
    EXPECT_FALSE(game.Shown<ScrollingSpin>()->IsBusy());
    EXPECT_EQ(Wealth(game), 300);
}

TEST(Wheel, AReleaseInTheFrameOfThePressSpinsForTheWholeTime) {
    MenuGame game({});
    game.Play({"#WheelTab"});
    auto& spin = *game.Shown<ScrollingSpin>();
    // Calling both handlers directly leaves no frame between press and release, so the hold lasts
    // no time at all.
    spin.OnPointerDown({});
    spin.OnPointerUp({});
    // The two waits bracket a spin of about four seconds: nothing is paid after 3.9 and the prize
    // is there after 4.1. The free spin and the empty wallet keep wealth at 0 until then.
    game.Wait(3.9);
    EXPECT_EQ(Wealth(game), 0);
    game.Wait(0.2);
    EXPECT_GT(Wealth(game), 0);
}

// A kill during the spin must find the spin unspent: the disk takes the payment and the prize together.
TEST(Wheel, TheDiskKeepsTheStateFromBeforeThePressUntilThePrizeIsPaid) {
    MenuGame game({.gold = 1000});
    game.Play({"#WheelTab"});
    // The first press uses up the free spin, so the second pass pays with gold.
    for (const char* spin : {"free", "paid"}) {
        SCOPED_TRACE(spin);
        const std::string preferences = game.Read("Preferences.json"), wallet = game.Read("GameData.json");
        const int wealth = Wealth(game);
        game.Play({"#SpinButton"});
        game.Wait(1);
        EXPECT_TRUE(game.Shown<ScrollingSpin>()->IsBusy());
        EXPECT_EQ(game.Read("Preferences.json"), preferences);
        EXPECT_EQ(game.Read("GameData.json"), wallet);

        game.UntilVisible("Закрыть", 5);
        game.Step();
        EXPECT_NE(Wealth(game), wealth);
        // A free spin shows up in the preferences and a paid one in the game data, so a change in
        // either file is enough.
        EXPECT_TRUE(game.Read("Preferences.json") != preferences || game.Read("GameData.json") != wallet);
        game.Play({"Закрыть"});
    }
    ExpectWealthKeptAcrossARestart(game);
}

// A listener that fails while the prize is paid must not keep every later save off the disk.
TEST(Wheel, AFaultWhileThePrizeIsPaidHoldsNoSaveBack) {
    MenuGame game({});
    game.Play({"#WheelTab", "#SpinButton"});
    // Taking any arguments lets one lambda serve both events, whose signatures differ. Gold and
    // item prizes raise different events, so both get the failing listener.
    const auto fail = [](auto&&...) { throw std::runtime_error("a faulty listener"); };
    const Engine::Subscription faults[] = {game.Wallet().OnBalanceStateChangedEvent.Subscribe(fail),
                                           game.Get<InventoryManager>().ItemAddedEvent.Subscribe(fail)};
    // Longer than the four seconds of the spin, so the payout and its exception are over before
    // the hold is checked.
    game.Wait(6);
    EXPECT_FALSE(game.Get<Engine::Files>().IsHeld());
    EXPECT_TRUE(game.Has("Preferences.json")) << "the free spin is spent on disk";
}

TEST(Wheel, ASpinCutShortByLeavingOrQuittingStillPaysOnce) {
    MenuGame game({.gold = 240});
    // Leaving the tab in mid-spin must pay straight away. The wait that follows outlasts the spin,
    // so a second payout at its regular end would show.
    game.Play({"#WheelTab", "#SpinButton", "#HomeTab"});
    const int wealth = Wealth(game);
    EXPECT_GT(wealth, 240);
    game.Wait(5);
    EXPECT_EQ(Wealth(game), wealth);

    game.Play({"Закрыть", "#WheelTab", "#NextWheel", "#SpinButton"});
    game.Restart();
    game.AwaitMenu();
    EXPECT_GT(Wealth(game), wealth - 240);
}

}
}
