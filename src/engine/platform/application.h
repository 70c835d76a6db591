#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"

namespace Engine {

class AudioDevice;
class Renderer;

struct ApplicationOptions {
    // The user's data folder when empty.
    std::string dataFolder;
    // The saves in it beside the preferences, which must be readable for the game to start.
    std::vector<std::string> saveNames;
    WindowOptions window;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::uint64_t seed = 1;
};

// A world that has its assets, files and preferences, with a window and a sound device once they are opened.
// Its end is the orderly shutdown: the scenes go first, then the preferences are saved.
class Application {
public:
    // Throws when an asset is missing.
    explicit Application(const ApplicationOptions& options);
    ~Application();

    World& GetWorld() { return _world; }

    // Opens the window if it is not open yet. Throws, with a message for the player, when it cannot.
    Renderer& OpenWindow();

    // Without a sound device the game is silent.
    void OpenSound();

    // Plays in real time until the window is closed or the game quits. Throws when the game gave up.
    void Run();

private:
    double FramePeriod();

    WindowOptions _windowOptions;
    World _world;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<AudioDevice> _audio;
};

}
