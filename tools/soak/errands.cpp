/*
 * Drives the game through its interface to do whole errands: buying, opening, crafting, spinning
 * and starting a match. Each errand clicks by name or caption, and those that search the screen
 * take a fresh sighting of the interface first. An errand starts from a menu page and some leave a
 * panel open, so GoHome is what brings the game back to a known place between them.
 */
#include "soak/errands.h"

#include <epoxy/gl.h>

#include "engine/render/renderer.h"
#include "game/data/game_content.h"

namespace Orvandel::Soak {
namespace {

using namespace Engine;

// Longer than any spin, countdown or ad.
constexpr double WAY_HOME_SECONDS = 40;
constexpr double LOOK_AROUND_SECONDS = 0.25;
constexpr int CRAFT_INGREDIENTS = 10;

// By name or caption, the most wanted first. A match is left from its pause, which opens only once it has begun.
constexpr const char* WAYS_OUT[] = {"CloseAd", "Точно выйти?", "В меню",  "Закрыть",     "CloseButton",
                                    "Отмена",  "Назад",        "HomeTab", "Pause Button"};

// Both signs are needed. The tab is there on other pages too, and the page alone may lie under a
// dialog that keeps the tab out of reach.
bool IsHome(const std::vector<UiSighting>& seen) {
    const auto isOpenTab = [](const UiSighting& each) { return each.name == "HomeTab" && each.isReachable; };
    return std::ranges::any_of(seen, isOpenTab) && std::ranges::count(seen, "HomePage", &UiSighting::name) > 0;
}

const UiSighting* FindWayOut(const std::vector<UiSighting>& seen) {
    // The outer loop runs over the ways, so their order decides and not the order on the screen:
    // with a close button and the home tab both in reach, the close button wins. The result points
    // into `seen` and lives no longer than it.
    for (const char* way : WAYS_OUT) {
        for (const UiSighting& each : seen) {
            if (each.isClickable && each.isReachable && (each.name == way || each.text == way)) return &each;
        }
    }
    return nullptr;
}

int CountInView(GameDriver& game, const char* name) {
    const auto isWanted = [name](const UiSighting& each) { return each.name == name && each.isReachable; };
    return static_cast<int>(std::ranges::count_if(InspectUi(game.GetWorld()), isWanted));
}

void OpenPage(GameDriver& game, const std::string& page) {
    game.Click("#" + page + "Tab");
    // The page gets half a second to settle before anyone looks for its cells.
    game.Wait(LOOK_AROUND_SECONDS * 2);
}

}

LaunchOptions LaunchFor(const Options& options, const Testing::TempFolder& folder) {
    LaunchOptions launch;
    launch.application.dataFolder = folder.Path();
    launch.application.platform = options.platform;
    launch.application.seed = options.seed;
    return launch;
}

void AwaitMenu(GameDriver& game) {
    game.UntilLogged("[Bootstrap] Меню готово");
}

void Draw(GameDriver& game) {
    game.GetApplication().OpenWindow().Draw();
    // Nothing presents the frame, so the driver would go on queueing them.
    glFinish();
}

void LetMenuTakeInItsPictures(GameDriver& game) {
    // At one picture a frame this covers 150 pictures at most. A menu with more needs a higher
    // count.
    constexpr int MENU_FRAMES = 150;
    for (int frame = 0; frame < MENU_FRAMES; ++frame) {
        game.Step();
        Draw(game);
    }
}

void ExpectNoneLogged(GameDriver& game, Log::Level level) {
    for (const Log::Recorder::Line& line : game.TakeLog()) {
        // Relies on the levels being ordered from mild to severe. The first line that is bad
        // enough becomes the message.
        if (line.level >= level) throw PlayFailure("the game logged: " + line.text);
    }
}

void GoHome(GameDriver& game) {
    const bool hasKeyboard = !game.GetWorld().Get<Engine::Platform>().IsMobile();
    // Looks up to 160 times, 40 seconds in steps of 0.25, and takes at most one way out per look,
    // since each click may change the screen.
    for (double spent = 0; spent < WAY_HOME_SECONDS; spent += LOOK_AROUND_SECONDS) {
        game.Wait(LOOK_AROUND_SECONDS);
        const std::vector<UiSighting> seen = InspectUi(game.GetWorld());
        if (IsHome(seen)) return;
        if (const UiSighting* way = FindWayOut(seen)) {
            // Sightings and clicks count their height from opposite edges, hence the flip.
            game.ClickAt(game.FlipY(way->bounds.Center()));
        } else if (hasKeyboard && game.GetWorld().Get<Input>().IsCursorLocked()) {
            game.SetKey(Key::Escape, true);
            game.SetKey(Key::Escape, false);
        }
    }
    throw PlayFailure("there is no way from this screen to the home page");
}

// Ends with the prize panel still open. BuyOpenAndSell sells from that panel, and other callers
// have to close it.
void OpenFirstContainer(GameDriver& game) {
    OpenPage(game, "Inventory");
    game.Click("#InventoryCell");
    game.Click("Открыть");
    game.Click("#OpenButton");
    game.UntilVisible("Закрыть");
}

// Stops right after the craft button, so the caller has to wait for the result and go home.
void CraftFirstCharacter(GameDriver& game) {
    OpenPage(game, "Inventory");
    game.Click("#InventoryCell");
    game.Click("#CraftAction");
    for (int cell = 0; cell < CRAFT_INGREDIENTS; ++cell) game.Click("#CraftCell", cell);
    game.Click("#CraftButton");
}

void SpinTheWheel(GameDriver& game, const std::string& button) {
    constexpr double SPIN_PATIENCE = 15;
    OpenPage(game, "Wheel");
    game.Click(button);
    game.UntilVisible("Закрыть", SPIN_PATIENCE);
    GoHome(game);
}

void BuyOpenAndSell(GameDriver& game, Random& random) {
    OpenPage(game, "Shop");
    // The range leaves out its upper end, so with six tiles in reach the index is 0 to 5.
    game.Click("#ShopTile", random.Range(0, CountInView(game, "ShopTile")));
    game.Click("Купить");
    for (int more = random.Range(0, 3); more > 0; --more) game.Click("#MoreButton");
    game.Click("#BuyButton");
    // Counts on the container just bought being the first cell of the inventory.
    OpenFirstContainer(game);
    game.Click("#SellShortcut");
    game.Click("#SellButton");
    GoHome(game);
}

void StartMatch(GameDriver& game, int entry, int chasers) {
    const std::vector<MapGameInfo>& games = game.Get<GameContent>().games;
    const std::size_t gameIndex = entry % games.size();
    OpenPage(game, "Games");
    // Coming from another game clears the choice of map; the tab of the current one is switched off.
    const std::size_t other = (gameIndex + 1) % games.size();
    std::vector<UiSighting> tabs = InspectUi(game.GetWorld());
    std::erase_if(tabs, [](const UiSighting& each) { return each.name != "GameTab"; });
    // If the other tab is out of reach, that game is the current one, and the next click already
    // comes from another game.
    if (tabs.at(other).isReachable) game.Click("#GameTab", other);
    game.Click("#GameTab", gameIndex);
    // The game changes with every entry, the map only after a full round of games. With three
    // games, entry 7 is game 1 and round 2, which is map 0 if that game has two maps.
    game.Click("#MapTile", entry / games.size() % games[gameIndex].gameMenu.size());
    game.Click("#PlayButton");
    game.Wait(LOOK_AROUND_SECONDS * 2);
    // Never asks for more cells than are in reach. Three chasers with five cells shown press cells
    // 2, 1 and 0.
    for (int cell = std::min(chasers, CountInView(game, "BotCell")); cell > 0; --cell) game.Click("#BotCell", cell - 1);
    game.Click("Начать");
    game.UntilVisible("Старт");
    game.Click("Старт");
}

}
