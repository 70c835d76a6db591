/*
 * Sends each line to the console, if it is on, and to every living Recorder. Recorders enlist by
 * address when built and leave when destroyed, so each must stay where it was built.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>

namespace Engine::Log {
namespace {

std::vector<Recorder*> recorders;
bool isConsoleOn = true;

spdlog::logger MakeConsole() {
    // The _st sink takes no lock, and neither does the recorder list, so lines must be written
    // from one thread at a time.
    spdlog::logger console("orvandel", std::make_shared<spdlog::sinks::stderr_sink_st>());
    console.set_pattern("%H:%M:%S.%e %-8l %v");
    return console;
}

spdlog::level::level_enum ConsoleLevel(Level level) {
    switch (level) {
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: return spdlog::level::err;
        case Level::Exception: break;
    }
    return spdlog::level::critical;
}

}

void Write(Level level, std::string_view text) {
    static spdlog::logger console = MakeConsole();
    // A string_view need not end in a null character, so the length goes along.
    if (isConsoleOn) console.log(ConsoleLevel(level), spdlog::string_view_t(text.data(), text.size()));
    for (Recorder* recorder : recorders) recorder->lines.push_back({level, std::string(text)});
}

void Exception(const std::exception& exception) {
    Write(Level::Exception, fmt::format("Exception: {}", exception.what()));
}

void SetConsoleOutput(bool isOn) {
    isConsoleOn = isOn;
}

Recorder::Recorder() {
    recorders.push_back(this);
}

Recorder::~Recorder() {
    std::erase(recorders, this);
}

int Recorder::Count(std::string_view part) const {
    // Counts lines, not occurrences: a line that holds the part twice adds 1, and an empty part
    // matches every line.
    return static_cast<int>(
        std::ranges::count_if(lines, [part](const Line& line) { return line.text.find(part) != std::string::npos; }));
}

int Recorder::Count(Level level) const {
    return static_cast<int>(std::ranges::count(lines, level, &Line::level));
}

}
