#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Log {

enum class Level { Info, Warning, Error, Exception };

void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

void Exception(const std::exception& exception);

// Runs an action whose failure must not end the frame. False when it threw.
template <class Action>
bool Guard(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& exception) {
        Exception(exception);
        return false;
    }
}

// Whether lines go to standard error; they do unless told otherwise.
void SetConsoleOutput(bool isOn);

// Keeps every line written while it lives.
class Recorder {
public:
    struct Line {
        Level level;
        std::string text;
    };

    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    bool Contains(std::string_view part) const { return Count(part) > 0; }
    int Count(std::string_view part) const;
    int Count(Level level) const;

    std::vector<Line> lines;
};

}
