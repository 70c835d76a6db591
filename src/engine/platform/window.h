#pragma once

#include <memory>
#include <string>

namespace Engine {

class World;

struct WindowOptions {
    std::string title = "Orvandel";
    int width = 1280;
    int height = 720;
    bool isFullscreen = false;

    // Draws into memory and needs no display.
    bool isOffscreen = false;

    // The mouse stands in for one finger, for trying the phone game on a desktop.
    bool isMouseAFinger = false;
};

// A dialog that the player must close, where a display can show one. False when none could be shown.
bool ShowErrorDialog(const std::string& title, const std::string& text);

// A window with a current OpenGL context. It feeds the world's Input, Screen and Platform.
class Window {
public:
    // Throws, with a message for the player, when there is no display or no OpenGL.
    Window(World& world, const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetIcon(const std::string& picturePath);

    // Passes on what happened since the last call, and follows the game's wishes for the cursor and text entry.
    void PumpEvents();
    void Present(int vSyncCount);
    bool IsMinimized() const;

    // 60 when the system does not say.
    int RefreshRate() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}
