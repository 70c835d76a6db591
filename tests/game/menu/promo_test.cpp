/*
 * Redeems promo codes against a local HTTP server and checks the items, the messages and the saves
 * that result. Enter submits a code, AwaitAnswer runs frames until success or refusal shows, and
 * IsMarkedOnDisk tells whether the code is used up. The mark is a preference stored under the code
 * itself, which is why codes and setting names can collide.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "engine/ui/input_field.h"
#include "menu_game.h"
#include "support/loopback_server.h"

namespace Orvandel {
namespace {

using namespace Testing;

constexpr const char* REFUSAL = "Код не принят";

void Enter(MenuGame& game, const std::string& code) {
    game.Shown<Engine::InputField>()->SetText(code);
    game.Click("#PromoButton");
}

// The server answers in real time, however fast the game's frames run.
void AwaitAnswer(MenuGame& game) {
    // Sleeping a millisecond per frame gives the server real time to answer, at least ten seconds
    // in all. A message already on screen ends the loop at once.
    for (int frame = 0; frame < 10'000 && !game.IsVisible("Получено!") && !game.IsVisible(REFUSAL); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        game.Step();
    }
    game.Wait(0.5);
}

bool IsMarkedOnDisk(MenuGame& game, const std::string& code) {
    // Builds its own preferences from the files, so it does not rely on what the running game
    // holds in memory.
    return Engine::Preferences(game.Get<Engine::Files>()).GetInt(code) == 5;
}

TEST(PromoCode, IsRedeemedOnceEvenAcrossARestart) {
    const LoopbackServer server("1001,1003");
    MenuGame game({.promoUrl = server.Url("/redeem")});
    // The spaces, the ampersand and the Cyrillic letters have to be escaped in the URL for the
    // server to read the code back whole.
    const std::string code = "Зима & лето";
    Enter(game, code);
    AwaitAnswer(game);
    EXPECT_TRUE(game.IsVisible("Матрёшка Бездонная"));
    EXPECT_TRUE(IsMarkedOnDisk(game, code));

    game.Restart();
    game.AwaitMenu();
    Enter(game, code);
    // No waiting is needed: the saved mark refuses the code before a request is sent, so the
    // server has seen one in all.
    EXPECT_TRUE(game.IsVisible(REFUSAL));
    EXPECT_EQ(game.Items().size(), 2u);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].query.at("promoCode"), code);
}

// The items and the mark reach the disk in one commit, which writes the inventory once however long the answer.
TEST(PromoCode, ALongAnswerIsOneCommitWithOneInventoryWrite) {
    std::vector<std::string> ids(2000, "1001");
    const LoopbackServer server(fmt::format("{}", fmt::join(ids, ",")));
    MenuGame game({.promoUrl = server.Url()});
    // What a kill would leave between two commits: the items saved, and whether the code is used up.
    std::vector<std::pair<size_t, bool>> onDisk;
    // Runs before each commit and so sees what the previous one left. Equal sightings in a row are
    // stored once, and a file that does not exist yet counts as an empty object.
    const auto look = [&] {
        const auto read = [&](const char* name) {
            return Engine::Json::Parse(game.Has(name) ? game.Read(name) : "{}");
        };
        const std::pair seen{read("InventoryData.json")["itemIds"].AsArray().size(),
                             read("Preferences.json")["many"].ToInt() == 5};
        if (onDisk.empty() || onDisk.back() != seen) onDisk.push_back(seen);
    };
    const Engine::Subscription looking = game.Get<Engine::Files>().BeforeCommit.Subscribe(look);
    const int writesBefore = game.GetLog().Count("is Save inv!");
    Enter(game, "many");
    AwaitAnswer(game);
    // The last commit has no later one to observe it, so the disk is looked at once more.
    look();
    EXPECT_EQ(game.Items().size(), ids.size());
    // A pair of saved items with an unused code, or the reverse, would mean that the two were
    // committed apart.
    EXPECT_THAT(onDisk, testing::ElementsAre(testing::Pair(size_t{0}, false), testing::Pair(ids.size(), true)));
    EXPECT_EQ(game.GetLog().Count("is Save inv!"), writesBefore + 1);
    EXPECT_FALSE(game.Has("Saves.commit"));
}

TEST(PromoCode, GrantsWhatTheAnswerNamesAndIsUsedUpOnlyThen) {
    // Spaces, a plus sign and a line end around an id are accepted. An unreadable or unknown id is
    // skipped while the others are still granted, and one granted item is enough to use up the
    // code. A 404 grants nothing, even with a valid id in its body.
    static const struct {
        LoopbackServer::Reply reply;
        size_t granted;
        bool showsError;
        const char* logged;
    } cases[] = {
        {{" +1001 ,1001\r\n"}, 2, false, "Server response: "},
        {{"1001,abc"}, 1, false, "Error parsing item ID: abc"},
        {{"1001,777"}, 1, true, "Item not found for ID: 777"},
        {{"11"}, 0, true, "Item not found for ID: 11"},
        {{"1001x,99999999999,"}, 0, true, "Error parsing item ID: 99999999999"},
        {{"1001", 404}, 0, true, "Error: "},
    };
    const LoopbackServer server(
        [](const auto& request) { return cases[std::stoi(request.query.at("promoCode"))].reply; });
    MenuGame game({.promoUrl = server.Url()});
    for (int index = 0; const auto& c : cases) {
        SCOPED_TRACE(c.reply.body);
        const std::string code = std::to_string(index++);
        const size_t before = game.Items().size();
        Enter(game, code);
        AwaitAnswer(game);
        // The success window has to be closed, or AwaitAnswer would take it for the answer to the
        // next code.
        if (c.granted > 0) game.Play({"Закрыть"});
        EXPECT_EQ(game.Items().size() - before, c.granted);
        EXPECT_EQ(IsMarkedOnDisk(game, code), c.granted > 0);
        EXPECT_EQ(game.IsVisible(REFUSAL), c.showsError);
        EXPECT_TRUE(game.GetLog().Contains(c.logged));
    }
}

TEST(PromoCode, ThatIsEmptyOrNamesASettingIsRefusedWithoutARequest) {
    const LoopbackServer server("1001");
    MenuGame game({.promoUrl = server.Url()});
    for (const char* code : {"", "EndTimeSpin", "Sensa", "VSync", "QualitySettings", "movement.auto_jump"}) {
        Enter(game, code);
        AwaitAnswer(game);
        ASSERT_TRUE(game.IsVisible(REFUSAL)) << code;
    }
    EXPECT_TRUE(server.Requests().empty());
}

TEST(PromoCode, IsStillGrantedAfterThePlayerLeavesThePage) {
    LoopbackServer server("1001");
    // Held until the player has changed pages, so the answer is certain to arrive after he left.
    server.HoldReplies();
    MenuGame game({.promoUrl = server.Url()});
    Enter(game, "first");
    game.Play({"#ShopTab"});
    server.ReleaseReplies();
    AwaitAnswer(game);
    game.Play({"Закрыть", "#HomeTab"});
    // Shows that the page can redeem again after an answer came in its absence.
    Enter(game, "second");
    AwaitAnswer(game);
    EXPECT_EQ(game.Items().size(), 2u);
}

TEST(PromoCode, WithoutAnEndpointIsRefusedAndTheLogSaysWhy) {
    MenuGame game({});
    Enter(game, "hello");
    EXPECT_TRUE(game.IsVisible(REFUSAL));
    EXPECT_TRUE(game.GetLog().Contains("No endpoint is set"));
}

}
}
