/*
 * Turns the command line into LaunchOptions, with one parser whose options depend on whether the
 * run is interactive or scripted. Parse errors do not leave ParseCommandLine: they end up as an
 * exit code in the result, which the caller has to check before using the rest.
 */
#include "game/scenes/launch_options.h"

#include <CLI/CLI.hpp>
#include <random>

namespace Orvandel {
namespace {

using Engine::RuntimePlatform;

// Inclusive: 16384 is accepted, while 16385, 0 and negative sides are refused.
constexpr int MAX_WINDOW_SIDE = 16384;

// "1280x720" reads as 1280, 'x' and 720, and the last number runs to the end of the text.
// "1280x720p" leaves a character over, so `eof()` is false and it is refused; "1280" alone fails
// to read a separator.
void ReadSize(const std::string& text, Engine::WindowOptions& window) {
    std::istringstream stream(text);
    char separator = 0;
    stream >> window.width >> separator >> window.height;
    const auto isSide = [](int side) { return side > 0 && side <= MAX_WINDOW_SIDE; };
    if (!stream || !stream.eof() || separator != 'x' || !isSide(window.width) || !isSide(window.height)) {
        throw CLI::ValidationError("--size", "expected a size such as 1280x720");
    }
}

}

const std::map<std::string, RuntimePlatform>& PlatformNames() {
    static const std::map<std::string, RuntimePlatform> names{{"desktop", RuntimePlatform::LinuxPlayer},
                                                              {"android", RuntimePlatform::Android},
                                                              {"editor", RuntimePlatform::LinuxEditor}};
    return names;
}

LaunchOptions ParseCommandLine(int argc, const char* const* argv, Launch launch) {
    LaunchOptions options;
    Engine::ApplicationOptions& application = options.application;
    const auto& platforms = PlatformNames();
    // The default must be a key of PlatformNames, since it is looked up there even when the option
    // is absent.
    std::string platform = "desktop";

    CLI::App parser(launch == Launch::Scripted ? "Plays Orvandel offscreen from a script."
                                               : "Orvandel: run, shoot or hold out.");
    parser.set_version_flag("--version", "Orvandel " ORVANDEL_VERSION);
    parser.add_option("--data-dir", application.dataFolder, "Where saves live (default: the user's data folder)")
        ->type_name("DIR");
    const auto readSize = [&](const std::string& text) { ReadSize(text, application.window); };
    parser.add_option_function<std::string>("--size", readSize, "Window size (default: 1280x720)")->type_name("WxH");
    parser.add_flag("--fullscreen", application.window.isFullscreen, "Fill the screen");
    parser.add_option("--platform", platform, "What the game is told it runs on (default: desktop)")
        ->check(CLI::IsMember(platforms));
    parser.add_option("--scene", options.game.startScene, "Start a map directly")->type_name("NAME");
    parser.add_option("--promo-url", options.game.promoUrl, "Where promo codes are redeemed")->type_name("URL");

    if (launch == Launch::Scripted) {
        application.window.isOffscreen = true;
        parser.add_option("--seed", application.seed, "Seed of the random source (default: 1)")->type_name("N");
        parser.add_option("SCRIPT", options.script, "The script; - reads standard input")->required();
    } else {
        // An interactive parser knows neither --seed nor SCRIPT, so giving either is a mistake
        // there; a scripted run keeps the fixed default seed and stays repeatable.
        application.seed = std::random_device()();
    }

    try {
        parser.parse(argc, argv);
        // IsMember has already checked the name, so `at` finds it.
        application.platform = platforms.at(platform);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports help and version as ParseError too. `exit` prints the fitting text and
        // returns 0 for those two, and another code for a mistake.
        options.exitCode = parser.exit(error);
    }
    return options;
}

}
