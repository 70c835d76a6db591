/*
 * Opens an SDL window with an OpenGL context and ties it to the world's services. State owns the
 * SDL resources and keeps the last values handed to SDL, so that the cursor mode and swap interval
 * are set again just when they change. The constructor opens and measures the window; after that
 * PumpEvents applies the game's wishes and then translates the queued events, while Present shows
 * the finished frame.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <stb/stb_image.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/input/clipboard.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/platform/sdl_events.h"

namespace Engine {
namespace {

constexpr int MIN_WIDTH = 640;
constexpr int MIN_HEIGHT = 360;
constexpr int USUAL_REFRESH_RATE = 60;

class SystemClipboard : public Clipboard {
public:
    std::string Text() const override {
        // SDL hands over a buffer that the caller must release with SDL_free; the returned string
        // is a copy made before that happens.
        const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }
    void SetText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

// Holds SDL's video for as long as it lives. The hints come before SDL_Init because the driver is
// chosen and signal handlers are installed there.
struct VideoSubsystem {
    explicit VideoSubsystem(bool isOffscreen) {
        if (isOffscreen) {
            // The override priority wins even over a driver named in the environment.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // SIGINT and SIGTERM keep their usual effect instead of arriving as SDL_QUIT.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        // Fingers and the mouse each arrive once, as themselves.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The click that brings the window to the front also reaches the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(fmt::format("No window can be opened: {}", SDL_GetError()));
        }
        // With no display SDL falls back on drawing into memory, where the game would run unseen for ever.
        if (!isOffscreen && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
            // A constructor that throws gets no destructor call, so SDL must be shut down by hand
            // here.
            SDL_Quit();
            throw std::runtime_error("No window can be opened: there is no display");
        }
    }
    ~VideoSubsystem() { SDL_Quit(); }
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;
};

// Without a working OpenGL driver SDL's probing provokes an X error, at which Xlib would end the program with a
// protocol dump. While this lives, the call that caused an error merely fails.
class IgnoredXErrors {
public:
    IgnoredXErrors() {
        // Xlib is looked up at run time and just under the x11 driver. If the library or its
        // function is not found, the pointers stay null and this object does nothing.
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") _xlib.reset(SDL_LoadObject("libX11.so.6"));
        if (_xlib) _setHandler = reinterpret_cast<SetHandler>(SDL_LoadFunction(_xlib.get(), "XSetErrorHandler"));
        // XSetErrorHandler returns the handler it replaces, which the destructor puts back before
        // the library is unloaded.
        if (_setHandler) _usual = _setHandler([](void*, void*) { return 0; });
    }
    ~IgnoredXErrors() {
        if (_setHandler) _setHandler(_usual);
    }

private:
    using Handler = int (*)(void* display, void* error);
    using SetHandler = Handler (*)(Handler);

    std::unique_ptr<void, void (*)(void*)> _xlib{nullptr, SDL_UnloadObject};
    SetHandler _setHandler = nullptr;
    Handler _usual = nullptr;
};

}

struct Window::State {
    State(World& world, const WindowOptions& options)
        : world(world), video(options.isOffscreen), events(world.Get<Input>(), options.isMouseAFinger) {}

    // The attributes must be set before the window is created, since SDL picks the pixel format
    // from them. A second call replaces the window that a failed first one left behind.
    bool TryOpen(const WindowOptions& options, SDL_GLprofile profile, int minorVersion) {
        const IgnoredXErrors ignored;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, minorVersion);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

        // High DPI lets the drawable have more pixels than the window has units, which is why
        // MeasureWindow asks for both sizes.
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.isFullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags));
        if (window) context.reset(SDL_GL_CreateContext(window.get()));
        return context != nullptr;
    }

    // Pixels go to Screen and window units stay here for the mouse. On a display of double density
    // a 1280 by 720 window may have 2560 by 1440 pixels.
    void MeasureWindow() {
        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(window.get(), &width, &height);
        world.Get<Screen>().SetSize(width, height);
        SDL_GetWindowSize(window.get(), &width, &height);
        // At least 1, because Translate divides by it.
        windowSize = glm::max(Vec2(width, height), Vec2(1));
    }

    void FollowInputWishes() {
        const Input& input = world.Get<Input>();
        // Without focus the cursor is let go, and it is locked again on return if the game still
        // wishes so.
        const bool shouldLock = input.IsCursorLocked() && input.HasFocus();
        if (std::exchange(isCursorLocked, shouldLock) != shouldLock) {
            SDL_SetRelativeMouseMode(shouldLock ? SDL_TRUE : SDL_FALSE);
        }
        // Compares with SDL's own state, so text entry that SDL began by itself is ended as well.
        if (input.IsTextEntryOn() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
        input.IsTextEntryOn() ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    World& world;
    // Members are destroyed from the last to the first: the context, then its window, then the
    // video that both need. Keep this order.
    VideoSubsystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(SDL_GLContext)> context{nullptr, SDL_GL_DeleteContext};
    SdlEventTranslator events;
    Vec2 windowSize{1};
    // No interval has been set yet, so a first Present with 0 or 1 does set it.
    int vSyncCount = -1;
    bool isCursorLocked = false;
};

Window::Window(World& world, const WindowOptions& options) : _state(std::make_unique<State>(world, options)) {
    // OpenGL ES is tried only when the desktop core profile has failed.
    if (!_state->TryOpen(options, SDL_GL_CONTEXT_PROFILE_CORE, 3) &&
        !_state->TryOpen(options, SDL_GL_CONTEXT_PROFILE_ES, 0)) {
        throw std::runtime_error(fmt::format("The game needs OpenGL 3.3 or OpenGL ES 3.0: {}", SDL_GetError()));
    }
    _state->MeasureWindow();
    // Offscreen, the world's clipboard and Platform stay as they were.
    if (options.isOffscreen) return;

    SDL_SetWindowMinimumSize(_state->window.get(), MIN_WIDTH, MIN_HEIGHT);
    if (!world.Find<Clipboard>()) world.Provide<Clipboard, SystemClipboard>();
    Platform& platform = world.Get<Platform>();
    platform.systemMemoryMb = SDL_GetSystemRAM();
    platform.OpenUrl = [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("The link {} did not open: {}", url, SDL_GetError());
    };
}

Window::~Window() = default;

void Window::SetIcon(const std::string& picturePath) {
    int width = 0, height = 0;
    // The 4 asks for RGBA whatever the file holds, which fits the surface's 32 bits and its rows
    // of width * 4 bytes. The surface borrows these pixels, so they are declared first and freed
    // last.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(picturePath.c_str(), &width, &height, nullptr, 4),
                                                           stbi_image_free);
    // A picture that cannot be read leaves the icon unchanged.
    if (!pixels) return;
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(_state->window.get(), surface.get());
}

void Window::PumpEvents() {
    _state->FollowInputWishes();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // SDL also sends this for SIGTERM and SIGINT.
        if (event.type == SDL_QUIT) _state->world.Get<Platform>().Quit();
        // Measured before translating, so that mouse events queued behind a resize are scaled by
        // the new size.
        if (event.type == SDL_WINDOWEVENT) _state->MeasureWindow();
        _state->events.Translate(event, _state->windowSize, _state->world.Get<Screen>().Size());
    }
}

void Window::Present(int vSyncCount) {
    if (std::exchange(_state->vSyncCount, vSyncCount) != vSyncCount) SDL_GL_SetSwapInterval(vSyncCount);
    SDL_GL_SwapWindow(_state->window.get());
}

bool Window::IsMinimized() const {
    return SDL_GetWindowFlags(_state->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_state->window.get()), &mode);
    // SDL gives 0 for an unknown rate.
    return mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE;
}

bool ShowErrorDialog(const std::string& title, const std::string& text) {
    // With no parent window, this also works when opening the game's window has failed.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}
