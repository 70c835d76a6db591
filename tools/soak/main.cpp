// One long check of the whole game in one process. scripts/soak runs them all; docs/soak.md says what they prove.

#include <CLI/CLI.hpp>

#include "engine/core/log.h"
#include "game/scenes/launch_options.h"
#include "soak/checks.h"

using namespace Orvandel;

namespace {

int Run(int argc, char** argv) {
    // The keys double as the list of valid arguments, so a new check needs only an entry here.
    const std::map<std::string, void (*)(const Soak::Options&)> checks{{"input", Soak::CheckRandomInput},
                                                                       {"kills", Soak::CheckKills},
                                                                       {"rounds", Soak::CheckRounds},
                                                                       {"unwritable", Soak::CheckUnwritableFolder}};
    const auto& platforms = PlatformNames();
    Soak::Options options;
    std::string check;
    std::string platform = "desktop";
    CLI::App parser("Tries to break Orvandel.");
    parser.add_option("CHECK", check)->required()->check(CLI::IsMember(checks));
    parser.add_option("--seed", options.seed);
    parser.add_option("--count", options.count, "How many inputs, kills or rounds")->check(CLI::PositiveNumber);
    parser.add_option("--platform", platform)->check(CLI::IsMember(platforms));
    parser.add_flag("--verbose", options.isVerbose, "Show the game's log and every input");
    // Returns from Run with the parser's own exit code after a bad argument or a request for help,
    // so no check starts.
    CLI11_PARSE(parser, argc, argv);
    // The parser has vetted a platform given by the user, but the default must itself be a key of
    // this map, or `at` throws.
    options.platform = platforms.at(platform);

    // OpenAL reads this when it opens its device, so it has to be set before the check starts a
    // game. No sound card is needed then.
    setenv("ALSOFT_DRIVERS", "null", true);
    Engine::Log::SetConsoleOutput(options.isVerbose);
    checks.at(check)(options);
    return EXIT_SUCCESS;
}

}

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& failure) {
        // A check reports its fault by throwing, so returning normally means that it passed.
        fmt::print(stderr, "FAILED: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
