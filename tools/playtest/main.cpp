/*
 * Plays a script from a file, or from standard input when its name is "-", and reports the outcome
 * as the exit status.
 */
#include <fstream>
#include <iostream>

#include "driver/script.h"

using namespace Orvandel;

namespace {

int Play(const LaunchOptions& options) {
    std::ifstream file;
    if (options.script != "-") {
        file.open(options.script);
        if (!file) throw std::runtime_error(options.script + " cannot be read");
    }
    Tools::GameDriver driver(options);
    try {
        Tools::RunScript(driver, file.is_open() ? file : std::cin);
        return EXIT_SUCCESS;
    } catch (const Tools::PlayFailure& failure) {
        // Caught while the driver still lives, because the dump shows the screen at the moment of
        // failure.
        fmt::print("FAILED {}\nOn screen:\n{}", failure.what(), driver.Dump());
        return EXIT_FAILURE;
    }
}

}

int main(int argc, char** argv) {
    const LaunchOptions options = ParseCommandLine(argc, argv, Launch::Scripted);
    // An exit code here means that the command line was already answered, so no game starts.
    if (options.exitCode) return *options.exitCode;
    try {
        return Play(options);
    } catch (const std::exception& failure) {
        Engine::Log::Error("The playtest cannot run. {}", failure.what());
        return EXIT_FAILURE;
    }
}
