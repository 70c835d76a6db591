#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Engine {

enum class RuntimePlatform {
    LinuxPlayer,
    WindowsPlayer,
    MacPlayer,
    Android,
    IPhonePlayer,
    LinuxEditor,
    WindowsEditor,
    MacEditor,
};

// The system that the game is told it runs on, and what it can ask of it.
struct Platform {
    bool IsMobile() const { return kind == RuntimePlatform::Android || kind == RuntimePlatform::IPhonePlayer; }
    bool IsEditor() const { return kind >= RuntimePlatform::LinuxEditor; }

    // The application shuts down in order after this frame.
    void Quit() { isQuitRequested = true; }
    // The same, when the game cannot go on: the player is told why, and the program ends as failed.
    void GiveUp(std::string reason) {
        failure = std::move(reason);
        Quit();
    }

    RuntimePlatform kind = RuntimePlatform::LinuxPlayer;
    int systemMemoryMb = 8192;

    // Opens a link in the user's browser; does nothing without a window.
    std::function<void(const std::string&)> OpenUrl = [](const std::string&) {};
    bool isQuitRequested = false;
    std::optional<std::string> failure = std::nullopt;
};

}
