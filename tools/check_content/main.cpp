// Starts the game without a window and opens every entry of the games menu, so that a mistake in the content fails the
// build. Going through the game's own scenes leaves no list of content files to keep up to date.

#include <fmt/core.h>

#include "driver/game_driver.h"
#include "game/app/loading/scene_flow_service.h"
#include "game/app/session/game_session_service.h"
#include "game/data/catalog/item.h"
#include "game/data/game_content.h"

using namespace Orvandel;
using Tools::GameDriver;
namespace Log = Engine::Log;

namespace {

// Components read some of their content only when they start.
constexpr double SETTLING_SECONDS = 0.2;

// The running game logs a failure and goes on, so the log is where a mistake shows.
void ThrowFirstFailure(const GameDriver& game) {
    for (const Log::Recorder::Line& line : game.GetLog().lines) {
        if (line.level >= Log::Level::Error) throw std::runtime_error(line.text);
    }
}

void OpenEveryMap(GameDriver& game) {
    Engine::Container& container = game.GetWorld().PersistentScene().GetContainer();
    const auto& content = container.Resolve<GameContent>();
    auto& session = container.Resolve<Session::GameSessionService>();
    auto& flow = container.Resolve<Loading::SceneFlowService>();

    for (const GameMenuInfo& map : content.maps) {
        session.TrySetSelection(&game, &map, {std::make_shared<Item>(content.items.at(0))});
        if (!flow.TryLoadMap(&game, &map)) throw std::runtime_error("could not open " + map.Key());
        while (flow.IsLoading()) game.Step();
        game.Wait(SETTLING_SECONDS);
        ThrowFirstFailure(game);
    }
}

void CheckContent(const std::string& dataFolder) {
    LaunchOptions options;
    options.application.dataFolder = dataFolder;
    GameDriver game(options);
    // The log says why a menu did not come up better than the wait for it does.
    Log::Guard([&] { game.UntilLogged("[Bootstrap] Меню готово"); });
    ThrowFirstFailure(game);
    OpenEveryMap(game);
}

}

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: check_content SCRATCH_DATA_FOLDER\n");
        return 2;
    }
    Log::SetConsoleOutput(false);
    try {
        CheckContent(argv[1]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
