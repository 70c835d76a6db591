#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "engine/input/input.h"
#include "engine/ui/inspect.h"
#include "game/scenes/launch_options.h"

namespace Orvandel::Tools {

class PlayFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Plays the whole game without a display, at a fixed frame time, as a player would: it sees only what is on screen
// and acts only through the input queue. Whatever cannot be done throws a PlayFailure.
class GameDriver {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;
    static constexpr double USUAL_PATIENCE = 30;

    explicit GameDriver(LaunchOptions options);
    ~GameDriver();

    Engine::Application& GetApplication() { return *_application; }
    Engine::World& GetWorld() { return _application->GetWorld(); }
    // One of the application's services, which outlive every scene.
    template <class Service>
    Service& Get() {
        return GetWorld().PersistentScene().GetContainer().Resolve<Service>();
    }
    const Engine::Log::Recorder& GetLog() const { return _log; }
    // Leaves the log empty.
    std::vector<Engine::Log::Recorder::Line> TakeLog() { return std::exchange(_log.lines, {}); }

    // Quits in order and starts again on the same data folder, with a fresh log.
    void Restart();

    void Step();
    void Wait(double seconds);
    void UntilVisible(const std::string& text, double seconds = USUAL_PATIENCE);
    void UntilLogged(const std::string& text, double seconds = USUAL_PATIENCE);
    bool IsVisible(const std::string& text);

    // Notes the texts that lie on "#ObjectName", to compare them later, also after a restart.
    void Note(const std::string& target) { _notes[target] = TextsOn(target); }
    void ExpectAsNoted(const std::string& target);

    // A text, or "#ObjectName"; `index` counts the visible matches. Waits until the target can be pressed.
    void Click(const std::string& target, std::size_t index = 0);

    // Positions are pixels of a picture: y grows downward.
    void ClickAt(Engine::Vec2 position);
    void Touch(int finger, Engine::PointerEvent::Phase phase, Engine::Vec2 position);

    // From the screen's own pixels, with y up, to those of a picture, or back.
    Engine::Vec2 FlipY(Engine::Vec2 position);

    void SetKey(Engine::Key key, bool isDown);
    void MoveMouse(Engine::Vec2 delta);

    // Each of these takes one frame.
    void Send(Engine::InputEvent event);

    void SavePicture(const std::string& path);

    // The visible texts and clickable objects, a line each.
    std::string Dump();

private:
    void Start();
    std::string TextsOn(const std::string& target);
    bool StepUntil(const std::function<bool()>& isMet, double seconds);
    std::optional<Engine::UiSighting> FindTarget(const std::string& target, std::size_t index);
    Engine::Input& GetInput() { return GetWorld().Get<Engine::Input>(); }

    LaunchOptions _options;
    Engine::Log::Recorder _log;
    std::map<std::string, std::string> _notes;
    double _playedSeconds = 0;
    std::unique_ptr<Engine::Application> _application;
};

}
