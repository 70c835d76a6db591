#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/platform/application.h"
#include "game/data/saves/json_save_system.h"
#include "game/scenes/game.h"

namespace Orvandel {

struct LaunchOptions {
    Engine::ApplicationOptions application{.saveNames = JsonSaveSystem::SaveFileNames()};
    GameOptions game;

    // Only for a scripted run.
    std::string script;

    // Set when the command line was help, version or a mistake, and has been answered.
    std::optional<int> exitCode;
};

enum class Launch { Interactive, Scripted };

LaunchOptions ParseCommandLine(int argc, const char* const* argv, Launch launch);

// What --platform takes, for the game and the tools alike.
const std::map<std::string, Engine::RuntimePlatform>& PlatformNames();

}
