#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/sender.h"
#include "engine/inject/container.h"
#include "game/app/loading/loading_steps.h"
#include "game/app/loading/unscaled_clock.h"

namespace Orvandel {
class GameMenuInfo;
}

namespace Orvandel::Loading {

// What is being loaded.
struct LoadingContext {
    static constexpr LoadingContext None() { return {}; }
    bool HasMap() const { return Map != nullptr; }

    const GameMenuInfo* Map = nullptr;
};

// The state of the one loading overlay. The scene flow alone shows it, anybody reports to it, and whoever finishes a
// load hides it. If nobody does, it hides itself, so that the player is never locked behind it.
class LoadingScreenService final : public Engine::ITickable {
public:
    explicit LoadingScreenService(const IUnscaledClock& clock) : _clock(clock) {}

    Engine::Event<Engine::Sender> OnLoadingStateChangedEvent;

    bool IsVisible() const { return _isVisible; }
    float Progress() const { return _progress; }
    const std::string& StepLabel() const { return _stepLabel; }
    LoadingContext Context() const { return _context; }

    // An overlay that is already up keeps its progress.
    void Show(Engine::Sender sender, std::string_view stepLabel, LoadingContext context);
    // False while hidden. A report that would move the bar back is ignored whole; an empty label keeps the old one.
    bool TryReport(Engine::Sender sender, float progress, std::string_view stepLabel);
    void Hide(Engine::Sender sender);

    void Tick() override;

private:
    const IUnscaledClock& _clock;
    double _shownAt = 0;
    bool _isVisible = false;
    float _progress = 0;
    std::string _stepLabel;
    LoadingContext _context;
};

}
