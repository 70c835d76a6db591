#include "engine/platform/application.h"

#include <stdexcept>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/audio/audio_device.h"
#include "engine/core/wall_clock.h"
#include "engine/input/input.h"
#include "engine/platform/allocator.h"
#include "engine/platform/folders.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics_settings.h"
#include "engine/render/renderer.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"

namespace Engine {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr double MINIMIZED_FRAME_PERIOD = 0.1;

// Where the driver ignores vertical sync, a cap a little above the refresh rate stands in for it.
constexpr double VSYNC_HEADROOM = 1.05;

// A phone held sideways, with its notch on the left and its gesture bar below.
constexpr Rect PHONE_SAFE_SHARE{0.04f, 0.02f, 0.945f, 0.98f};

}

Application::Application(const ApplicationOptions& options) : _windowOptions(options.window), _world(options.seed) {
    TuneAllocator();
    Platform& platform = _world.Get<Platform>();
    platform.kind = options.platform;
    _windowOptions.isMouseAFinger = platform.IsMobile();

    Screen& screen = _world.Get<Screen>();
    screen.SetSize(options.window.width, options.window.height);
    if (platform.IsMobile()) screen.SetSafeShare(PHONE_SAFE_SHARE);

    std::vector<std::string> saves = options.saveNames;
    saves.emplace_back(Preferences::FILE_NAME);
    Files& files = _world.Provide<Files>(options.dataFolder.empty() ? Folders::UserData() : options.dataFolder, saves);
    _world.Provide<Preferences>(files);
    _world.Get<WallClock>();
    _world.Get<Assets>().RequireComplete();
    _world.Get<Input>();
}

// What is owed reaches the disk while the game still stands, since its services make some of it at the last moment.
Application::~Application() {
    Files& files = _world.Get<Files>();
    files.Close();
    _world.Shutdown();
    _world.Get<Preferences>().Save();
    files.Commit();
}

Renderer& Application::OpenWindow() {
    if (!_window) {
        _window = std::make_unique<Window>(_world, _windowOptions);
        _window->SetIcon(_world.Get<Assets>().PathOf("ui/window-icon.png"));
    }
    if (!_renderer) _renderer = std::make_unique<Renderer>(_world);
    return *_renderer;
}

void Application::OpenSound() {
    _audio = AudioDevice::Open(_world);
}

void Application::Run() {
    Renderer& renderer = OpenWindow();
    const GraphicsSettings& graphics = _world.Get<GraphicsSettings>();
    const Platform& platform = _world.Get<Platform>();
    auto lastStart = SteadyClock::now();
    auto nextStart = lastStart;

    while (!platform.isQuitRequested) {
        const auto start = SteadyClock::now();
        _window->PumpEvents();
        _world.Simulate(Duration(start - std::exchange(lastStart, start)).count());
        if (!_window->IsMinimized()) {
            renderer.Draw();
            _window->Present(graphics.vSyncCount);
        }
        _world.EndFrame();

        // Counted from the last deadline so that the rate holds, but a slow frame is never made up for.
        nextStart += std::chrono::duration_cast<SteadyClock::duration>(Duration(FramePeriod()));
        nextStart = std::max(nextStart, SteadyClock::now());
        std::this_thread::sleep_until(nextStart);
    }
    if (platform.failure) throw std::runtime_error(*platform.failure);
}

double Application::FramePeriod() {
    if (_window->IsMinimized()) return MINIMIZED_FRAME_PERIOD;
    const GraphicsSettings& graphics = _world.Get<GraphicsSettings>();
    const double capPeriod = graphics.targetFrameRate > 0 ? 1.0 / graphics.targetFrameRate : 0;
    return std::max(capPeriod, graphics.vSyncCount / (_window->RefreshRate() * VSYNC_HEADROOM));
}

}
