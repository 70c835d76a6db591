/*
 * Parses the command line, opens window and sound, starts the game in the application's world and
 * runs it until Run returns. Exceptions thrown on the way become a log line and a failing exit
 * status.
 */
#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/storage/files.h"
#include "game/scenes/launch_options.h"

int main(int argc, char** argv) {
    const Orvandel::LaunchOptions options = Orvandel::ParseCommandLine(argc, argv, Orvandel::Launch::Interactive);
    // Tests whether a code is present, not its value, so a code of 0 also ends the program here.
    if (options.exitCode) return *options.exitCode;

    try {
        Engine::Application application(options.application);
        application.OpenWindow();
        application.OpenSound();
        Orvandel::StartGame(application.GetWorld(), options.game);
        application.Run();
        return EXIT_SUCCESS;
    } catch (const Engine::FolderRefused& refusal) {
        std::string line = refusal.what();
        // The log gets the message on a single line, while the dialog keeps its line breaks.
        std::ranges::replace(line, '\n', ' ');
        Engine::Log::Error("Orvandel cannot run. {}", line);
        // Started from a menu, the player sees no terminal.
        Engine::ShowErrorDialog("Orvandel", refusal.what());
        return EXIT_FAILURE;
    } catch (const std::exception& failure) {
        Engine::Log::Error("Orvandel cannot run. {}", failure.what());
        return EXIT_FAILURE;
    }
}
