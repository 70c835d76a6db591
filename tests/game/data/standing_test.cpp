/*
 * Checks how a player's gold, silver, experience, profile and drop counters behave at their limits
 * and on disk. `Wallet`, `Profile` and `Statistics` are aliases of one fixture, so googletest
 * reports three suites that use the same helpers. It builds a new fixture for each test, so a test
 * can't lean on another, but inside a test the steps often build on what the earlier ones left.
 * The storage tests work both ways: they change an object and read the text on disk, or write a
 * text and load it.
 */
#include "engine/assets/texture.h"
#include "game/data/player_data_fixture.h"
#include "game/data/profile/profile_config.h"
#include "game/data/profile/profile_system.h"
#include "game/data/statistics/statistic_save.h"

using namespace Orvandel;
using Engine::Sender;
using testing::ElementsAre;
using testing::Pair;

namespace {

using Wallet = Testing::PlayerDataFixture;
using Profile = Testing::PlayerDataFixture;
using Statistics = Testing::PlayerDataFixture;

TEST_F(Wallet, GivesNoMoreThanItHoldsAndNeverANegativeAmount) {
    // The last row guards the arithmetic: -2 - INT_MAX is one below INT_MIN, so a check that
    // subtracts first would overflow. Removing 0 is accepted and still counts as a change.
    const struct {
        int held, quantity, left;
        bool isAccepted;
    } cases[] = {
        {50, 50, 0, true}, {50, 0, 50, true}, {50, 51, 50, false}, {50, -1, 50, false}, {-2, INT_MAX, -2, false}};
    int changes = 0;
    subscriptions += balance.OnBalanceStateChangedEvent.Subscribe([&](Sender) { ++changes; });
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} from {}", c.quantity, c.held));
        changes = 0;
        // Writing the fields directly must raise no event: the counter is already reset here, and
        // a refused row expects it to stay 0. An accepted row expects 2, one for each currency.
        balance.BalancGold = balance.BalanceSilver = c.held;
        EXPECT_EQ(balance.TryRemoveGold(this, c.quantity), c.isAccepted);
        EXPECT_EQ(balance.TryRemoveSilver(this, c.quantity), c.isAccepted);
        EXPECT_EQ(balance.GetGold(), c.left);
        EXPECT_EQ(balance.GetSilver(), c.left);
        EXPECT_EQ(changes, c.isAccepted ? 2 : 0);
    }
}

TEST_F(Wallet, AmountsStopAtTheLimit) {
    // The first round stops one short of the limit and the second would reach 4294967292, which an
    // int can't hold, so the sum has to be capped and not wrapped.
    for (int i = 0; i < 2; ++i) {
        balance.TryAddGold(this, INT_MAX - 1);
        balance.TryAddSilver(this, INT_MAX - 1);
        level.AddExperience(INT_MAX - 1);
    }
    EXPECT_EQ(balance.GetGold(), INT_MAX);
    EXPECT_EQ(balance.GetSilver(), INT_MAX);
    EXPECT_EQ(level.GetExperience(), INT_MAX);
}

TEST_F(Profile, AFirstLoadWritesTheDefaultsAndEveryChangeIsKept) {
    ProfileSystem profile(files);
    profile.LoadData();
    EXPECT_EQ(OnDisk("saveProfileData.json"), R"({
    "name": "Player001",
    "id": "100000",
    "avaName": "Ava"
})");
    EXPECT_TRUE(log.Contains("ProfileSystem - Save Profile Data"));

    // Quotes and Cyrillic letters have to survive the way into JSON and back.
    profile.SetName(this, "Вася \"1\"");
    profile.SetID(this, "7");
    profile.SetAvaName(this, "Cat");
    // A second system on the same files stands for the next start of the game. No save is called
    // in between, so the setters themselves must have written.
    ProfileSystem nextRun(files);
    nextRun.LoadData();
    EXPECT_EQ(nextRun.GetName(), "Вася \"1\"");
    EXPECT_EQ(nextRun.GetID(), "7");
    EXPECT_EQ(nextRun.GetAvaName(), "Cat");
}

TEST_F(Profile, EmptyFieldsAndDamagedFilesTakeTheDefaults) {
    ProfileSystem profile(files);
    // An empty name counts like a missing one, and the unknown key `mood` does no harm.
    folder.Write("saveProfileData.json", R"({"name": "", "id": "7", "mood": []})");
    profile.LoadData();
    EXPECT_EQ(profile.GetName(), "Player001");
    EXPECT_EQ(profile.GetID(), "7");
    EXPECT_EQ(profile.GetAvaName(), "Ava");

    // Damage is handled field by field: the number 7 is read as the text "7", the array gives way
    // to the default, and the good name stays. The text as it was found is kept in a copy beside
    // the file.
    folder.Write("saveProfileData.json", R"({"name": "Вася", "id": 7, "avaName": ["Cat"]})");
    profile.LoadData();
    EXPECT_EQ(profile.GetName(), "Вася");
    EXPECT_EQ(profile.GetID(), "7") << "the ID is free text";
    EXPECT_EQ(profile.GetAvaName(), "Ava");
    EXPECT_EQ(OnDisk("saveProfileData.json.corrupt"), R"({"name": "Вася", "id": 7, "avaName": ["Cat"]})");

    // The raw string ends before a closing brace, so this is no JSON at all and even the readable
    // name is dropped. The copy gets the suffix .2 because the one from the step above must not be
    // overwritten.
    folder.Write("saveProfileData.json", R"({"name": "Вася")");
    profile.LoadData();
    EXPECT_EQ(profile.GetName(), "Player001");
    EXPECT_EQ(OnDisk("saveProfileData.json.corrupt.2"), R"({"name": "Вася")");
}

TEST_F(Profile, AnUnknownAvatarFallsBackToTheDefault) {
    const Engine::Sprite cat{.name = "Cat"}, ava{.name = "Ava"};
    ProfileConfig config({&cat, &ava});
    std::vector<const Engine::Sprite*> announced;
    subscriptions +=
        config.ChangeAvaEvent.Subscribe([&](const Engine::Sprite* sprite) { announced.push_back(sprite); });
    for (const char* name : {"Cat", "Dog"}) {
        config.stringIconAva = name;
        config.RestartProfileData();
    }
    // Sprites are compared by address, so the config has to announce the very objects it was
    // given. "Dog" is not among them: the default is announced and also written back over the
    // unknown name.
    EXPECT_THAT(announced, ElementsAre(&cat, &ava));
    EXPECT_EQ(config.stringIconAva, "Ava");
    EXPECT_EQ(log.Count("Key 'Dog' was not found"), 1);
}

// Flattens the counters to (id, amount) pairs that can be compared. An entry without `caseInfo`
// must have a `boxInfo`, which is read unchecked.
std::vector<std::pair<int, int>> Counters(const StatisticManager& statistics) {
    std::vector<std::pair<int, int>> counters;
    for (const CaseDataStatistic& counter : statistics.GetInfos()) {
        counters.emplace_back(counter.caseInfo ? counter.caseInfo->id() : counter.boxInfo->id(), counter.amount);
    }
    return counters;
}

TEST_F(Statistics, CountersRiseInAStableOrderOneByOneOrInBulk) {
    StatisticManager single, bulk;
    single.AddAmount(this, gardenBox);
    single.AddAmount(this, gardenBox);
    single.AddAmount(this, faceCase);
    // The box was added first, yet the case with id 20 is listed ahead of it, so the order doesn't
    // depend on which drop came first.
    EXPECT_THAT(Counters(single), ElementsAre(Pair(20, 1), Pair(30, 2)));
    single.AddAmount(this, faceCase);
    bulk.AddAmount(this, gardenBox, 2);
    bulk.AddAmount(this, faceCase, 2);
    EXPECT_EQ(Counters(bulk), Counters(single));

    // 2 + INT_MAX must stop at INT_MAX, and a negative amount must leave the 2 boxes alone.
    bulk.AddAmount(this, faceCase, INT_MAX);
    bulk.AddAmount(this, gardenBox, -5);
    EXPECT_EQ(bulk.CasesAmount(), INT_MAX);
    EXPECT_EQ(bulk.BoxesAmount(), 2);
}

TEST_F(Statistics, DropsWithoutACounterAreSkipped) {
    StatisticManager statistics;
    statistics.AddAmountItemBox(epic);
    statistics.AddAmountItemCase(epic);
    statistics.AddAmountItemCase(common);
    statistics.AddAmountItemBox(Item(gardenBox).info());
    // Loading adds to a slot instead of replacing it: slot 3 holds 1 by now, and 1 + 5 gives the
    // expected 6. For cases, index 4 is one past the last of four slots and is ignored.
    statistics.LoadAmountItemBox(3, 5);
    statistics.LoadAmountItemCase(4, 5);
    EXPECT_THAT(statistics.GetAmountItemsBox(), ElementsAre(0, 0, 0, 6, 0, 0));
    EXPECT_THAT(statistics.GetAmountItemsCase(), ElementsAre(0, 1, 0, 0));
}

TEST_F(Statistics, TheFileFollowsTheCountersAndLoadsWhateverItsArrayLengths) {
    StatisticManager statistics;
    StatisticSave save(files);
    save.gameTime = 12.5;
    // The arrays are handed over while they are all zero, yet the drop added next must show up in
    // the file as the final 1. The save therefore has to follow the live counters, not the values
    // at the time of this call.
    save.RefreshSaveAllAmount(statistics.GetAmountItemsBox(), statistics.GetAmountItemsCase());
    statistics.AddAmountItemCase(arcane);
    statistics.AddAmount(this, faceCase);
    save.RefreshSaveCasesStatistic(statistics.GetInfos());
    std::string compact = OnDisk("Statistic.json");
    // Dropping blanks and line breaks ties the test to keys, order and values, not to the layout.
    std::erase_if(compact, [](char c) { return c == ' ' || c == '\n'; });
    EXPECT_EQ(compact, R"({"caseDataInfos":[{"id":20,"count":1}],"amountStatistic":{"itemsRarsAmountBox":)"
                       R"([0,0,0,0,0,0],"itemsRarsAmountCase":[0,0,0,1]},"Time":12.5})");

    // Array lengths in the file needn't match: one box value is padded with zeros to six, and six
    // case values are cut to the first four.
    folder.Write("Statistic.json", R"({"caseDataInfos": [{"id": 30, "count": 4}], "Time": 3600,
        "amountStatistic": {"itemsRarsAmountBox": [1], "itemsRarsAmountCase": [1, 2, 3, 4, 5, 6]}})");
    save.Load();
    EXPECT_EQ(save.gameTime, 3600);
    EXPECT_THAT(save.caseInfos, ElementsAre(testing::FieldsAre(30, 4)));
    EXPECT_THAT(save.InfoAmountStatistic.itemsRarsAmountBox, ElementsAre(1, 0, 0, 0, 0, 0));
    EXPECT_THAT(save.InfoAmountStatistic.itemsRarsAmountCase, ElementsAre(1, 2, 3, 4));

    // Each value is rescued on its own: "3" becomes 3, 2.5 becomes 2, the bare 5 in the list is
    // skipped, and an unusable value becomes 0. The time falls to 0 and doesn't keep the 3600 of
    // the load before.
    const std::string damaged = R"({"caseDataInfos": [{"id": 20, "count": "3"}, 5, {"id": 30, "count": []}],
        "Time": "long", "amountStatistic": {"itemsRarsAmountBox": [1, 2.5, "x"], "itemsRarsAmountCase": 4}})";
    folder.Write("Statistic.json", damaged);
    save.Load();
    EXPECT_EQ(save.gameTime, 0);
    EXPECT_THAT(save.caseInfos, ElementsAre(testing::FieldsAre(20, 3), testing::FieldsAre(30, 0)));
    EXPECT_THAT(save.InfoAmountStatistic.itemsRarsAmountBox, ElementsAre(1, 2, 0, 0, 0, 0));
    EXPECT_THAT(save.InfoAmountStatistic.itemsRarsAmountCase, ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(OnDisk("Statistic.json.corrupt"), damaged);

    // Unlike the profile, statistics keep what they hold when the text can't be parsed, so the two
    // entries of the previous load remain.
    folder.Write("Statistic.json", R"({"caseDataInfos": [)");
    save.Load();
    EXPECT_EQ(save.caseInfos.size(), 2u) << "a file that is no JSON changes nothing";
}

}
