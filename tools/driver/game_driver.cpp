/*
 * Runs the game frame by frame and turns a player's actions into input events. Step is where the
 * driver moves game time: waits and sent events go through it, and the clock that Start installs
 * counts the same seconds on from START_DATE. Targets are looked up anew in what InspectUi
 * reports, since a frame may change the screen. InspectUi and the input queue have y growing
 * upward, while callers deal in picture positions with y growing downward, and FlipY converts
 * between them.
 */
#include "driver/game_driver.h"

#include "engine/core/wall_clock.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"

#ifdef __SANITIZE_ADDRESS__
// What the OpenGL driver keeps in its globals would read as leaked once it is unloaded, so it never is.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

// The leak check misreads glibc's thread-local blocks of loaded libraries now and then, and crashes on them.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace Orvandel::Tools {
namespace {

using namespace Engine;
using Phase = PointerEvent::Phase;

constexpr double CLICK_PATIENCE = 5;

// Pixels that a target may drift in a frame and still count as standing still.
constexpr float STEADY_DRIFT = 1;

// Noon, 1 January 2027: the date on which every scripted run begins.
constexpr std::chrono::seconds START_DATE{1'798'804'800};

// An exact match goes before a partial one, and something clickable before a plain label.
int RankOf(const UiSighting& sighting, const std::string& text) {
    // The lowest rank wins, and the weights 4, 2 and 1 keep the criteria in order. An exact text
    // that is neither clickable nor reachable gets 0 + 2 + 1 = 3, still ahead of the best partial
    // match with 4.
    return (sighting.text == text ? 0 : 4) + (sighting.isClickable ? 0 : 2) + (sighting.isReachable ? 0 : 1);
}

}

GameDriver::GameDriver(LaunchOptions options) : _options(std::move(options)) {
    // Set here whatever the caller asked for. The options and the log are declared before the
    // application, so they are ready when Start uses them and outlive it.
    _options.application.window.isOffscreen = true;
    Start();
}

GameDriver::~GameDriver() = default;

void GameDriver::Start() {
    _application = std::make_unique<Application>(_options.application);
    // Replaced before StartGame, so the game's start already sees the scripted date. The played
    // seconds are not reset by Restart, so the date runs on: after 90 frames it is START_DATE plus
    // 1500 ms, in whichever run they were played.
    GetWorld().Get<WallClock>().UtcNow = [this] {
        return WallClock::TimePoint(START_DATE + std::chrono::milliseconds(std::llround(_playedSeconds * 1000)));
    };
    StartGame(GetWorld(), _options.game);
}

void GameDriver::Restart() {
    // The old application goes first, so that two never share the data folder, and what it logs
    // while quitting is cleared with the rest.
    _application.reset();
    _log.lines.clear();
    Start();
}

void GameDriver::Step() {
    // Added before the world steps, so the clock read within a frame already includes that frame.
    _playedSeconds += FRAME_SECONDS;
    GetWorld().Step(FRAME_SECONDS);
}

void GameDriver::Wait(double seconds) {
    // Rounded to whole frames: 0.2 s makes 12 steps, and less than half a frame makes none.
    for (int frames = RoundToInt(seconds / FRAME_SECONDS); frames > 0; --frames) Step();
}

bool GameDriver::StepUntil(const std::function<bool()>& isMet, double seconds) {
    // The condition is tested before the first step and after each one, so a patience of 0 still
    // gives it one chance, and 1 s gives 60 steps and up to 61 tests.
    for (int frames = RoundToInt(seconds / FRAME_SECONDS); !isMet(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void GameDriver::UntilVisible(const std::string& text, double seconds) {
    if (!StepUntil([&] { return IsVisible(text); }, seconds)) {
        throw PlayFailure(fmt::format("\"{}\" did not show within {} s", text, seconds));
    }
}

void GameDriver::UntilLogged(const std::string& text, double seconds) {
    if (!StepUntil([&] { return _log.Contains(text); }, seconds)) {
        throw PlayFailure(fmt::format("\"{}\" was not logged within {} s", text, seconds));
    }
}

bool GameDriver::IsVisible(const std::string& text) {
    return std::ranges::any_of(InspectUi(GetWorld()), [&](const UiSighting& sighting) {
        return sighting.text.find(text) != std::string::npos;
    });
}

std::optional<UiSighting> GameDriver::FindTarget(const std::string& target, std::size_t index) {
    std::vector<UiSighting> matches = InspectUi(GetWorld());
    // A name must match whole, a text only in part. Names keep the order of InspectUi, and texts
    // are ranked; the sort is stable, so that equal ranks also keep that order and an index means
    // the same match from one frame to the next.
    if (target.starts_with('#')) {
        std::erase_if(matches, [&](const UiSighting& sighting) { return sighting.name != target.substr(1); });
    } else {
        std::erase_if(matches, [&](const UiSighting& s) { return s.text.find(target) == std::string::npos; });
        std::ranges::stable_sort(matches, {}, [&](const UiSighting& sighting) { return RankOf(sighting, target); });
    }
    if (index >= matches.size()) return std::nullopt;
    return matches[index];
}

void GameDriver::Click(const std::string& target, std::size_t index) {
    std::optional<UiSighting> found;
    const auto isReady = [&] {
        // FindTarget runs before the exchange, so `before` is the sighting of the previous test
        // and `found` the present one. The first test has nothing to compare with and fails, so a
        // click is preceded by at least one step. A target that slides by more than STEADY_DRIFT a
        // frame is waited for, as the press would land where it had been.
        const std::optional<UiSighting> before = std::exchange(found, FindTarget(target, index));
        // A plain label may bear the same words while the page with the real target is still fading in.
        return before && found && found->isClickable && found->isReachable &&
               glm::distance(before->bounds.Center(), found->bounds.Center()) <= STEADY_DRIFT;
    };
    if (!StepUntil(isReady, CLICK_PATIENCE)) {
        throw PlayFailure(
            fmt::format("\"{}\" is {}", target, found ? "covered, switched off or no button" : "not on screen"));
    }
    ClickAt(FlipY(found->bounds.Center()));
}

// A text belongs to the target if its centre lies within the target's bounds, whatever its parent
// is. The texts are joined without a separator, in the order of InspectUi. A target that is not
// found ends in the same failure as one without text.
std::string GameDriver::TextsOn(const std::string& target) {
    const std::optional<UiSighting> holder = FindTarget(target, 0);
    std::string texts;
    for (const UiSighting& sighting : InspectUi(GetWorld())) {
        if (holder && holder->bounds.Contains(sighting.bounds.Center())) texts += sighting.text;
    }
    if (texts.empty()) throw PlayFailure("it shows no text");
    return texts;
}

void GameDriver::ExpectAsNoted(const std::string& target) {
    const std::string now = TextsOn(target);
    // For a target never noted the map yields an empty text, which cannot equal what TextsOn
    // returns, so the comparison fails.
    if (now != _notes[target]) throw PlayFailure(fmt::format("it shows '{}' instead of '{}'", now, _notes[target]));
}

void GameDriver::ClickAt(Vec2 position) {
    if (GetWorld().Get<Platform>().IsMobile()) {
        Touch(0, Phase::Down, position);
        Touch(0, Phase::Up, position);
        return;
    }
    // The pointer moves a frame ahead of the press, because SetKey presses wherever the mouse is
    // at that time. The click takes three frames in all, and a touch two.
    Touch(PointerEvent::MOUSE, Phase::Move, position);
    SetKey(Key::MouseLeft, true);
    SetKey(Key::MouseLeft, false);
}

void GameDriver::Touch(int finger, Phase phase, Vec2 position) {
    Send(PointerEvent{finger, phase, FlipY(position)});
}

void GameDriver::SetKey(Key key, bool isDown) {
    if (key == Key::MouseLeft) {
        // Pushed without a step, so the pointer event and the key event that Send adds arrive in
        // the same frame.
        GetInput().Push(
            PointerEvent{PointerEvent::MOUSE, isDown ? Phase::Down : Phase::Up, GetInput().MousePosition()});
    }
    Send(KeyEvent{key, isDown});
}

void GameDriver::MoveMouse(Vec2 delta) {
    // The caller's y grows downward: a delta of (10, 5) becomes (10, -5). The new position and the
    // motion then share one frame.
    const Vec2 upward(delta.x, -delta.y);
    GetInput().Push(PointerEvent{PointerEvent::MOUSE, Phase::Move, GetInput().MousePosition() + upward});
    Send(MouseMotionEvent{upward});
}

void GameDriver::Send(InputEvent event) {
    GetInput().Push(std::move(event));
    Step();
}

void GameDriver::SavePicture(const std::string& path) {
    // The driver asks for the window here and not in Start, so a script that takes no picture does
    // without it.
    Renderer& renderer = _application->OpenWindow();
    renderer.Draw();
    if (!WritePng(renderer.ReadPixels(), path)) throw PlayFailure(fmt::format("{} cannot be written", path));
}

std::string GameDriver::Dump() {
    std::string lines;
    for (const UiSighting& sighting : InspectUi(GetWorld())) {
        if (sighting.text.empty() && !sighting.isButton) continue;
        const Rect& bounds = sighting.bounds;
        // With y upward the top edge is at Max().y. On a screen 1080 high, bounds from y 100 to
        // 150 are listed at 930.
        const Vec2 corner = FlipY({bounds.x, bounds.Max().y});
        const std::string what = sighting.text.empty() ? "#" + sighting.name : fmt::format("\"{}\"", sighting.text);
        const char* state = !sighting.isClickable ? "" : sighting.isReachable ? " clickable" : " blocked";
        lines += fmt::format("{} at {:.0f},{:.0f} size {:.0f}x{:.0f}{}\n", what, corner.x, corner.y, bounds.width,
                             bounds.height, state);
    }
    return lines;
}

Vec2 GameDriver::FlipY(Vec2 position) {
    // It is its own inverse: at a height of 1080, 150 becomes 930 and 930 becomes 150.
    return {position.x, GetWorld().Get<Screen>().Size().y - position.y};
}

}
