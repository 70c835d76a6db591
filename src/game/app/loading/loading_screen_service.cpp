/*
 * Holds the overlay's visibility, progress and caption, and raises one event when they change.
 * While the overlay is up its progress never falls, and Tick hides it when the latest Show is too
 * old.
 */
#include "game/app/loading/loading_screen_service.h"

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace Orvandel::Loading {

using namespace Engine;

void LoadingScreenService::Show(Sender sender, std::string_view stepLabel, LoadingContext context) {
    if (!_isVisible) _progress = 0;
    _isVisible = true;
    _stepLabel = stepLabel;
    _context = context;
    // A repeated Show restarts the time-out too.
    _shownAt = _clock.Now();
    Log::Info("[Loading] Show: {}", _stepLabel);
    OnLoadingStateChangedEvent.Raise(sender);
}

bool LoadingScreenService::TryReport(Sender sender, float progress, std::string_view stepLabel) {
    if (!_isVisible) return false;
    progress = Clamp01(progress);
    // NaN compares false with everything, so it would slip past the second test and be stored. The
    // answer is still true, because the overlay is up.
    if (std::isnan(progress) || progress < _progress) return true;

    const bool hasGrown = progress > _progress;
    const bool hasNewLabel = !stepLabel.empty() && stepLabel != _stepLabel;
    _progress = progress;
    if (hasNewLabel) _stepLabel = stepLabel;
    if (hasGrown || hasNewLabel) OnLoadingStateChangedEvent.Raise(sender);
    return true;
}

void LoadingScreenService::Hide(Sender sender) {
    if (!_isVisible) return;
    // Cleared before the event, so that subscribers read the new state.
    _isVisible = false;
    Log::Info("[Loading] Hide by {}", sender.TypeName());
    OnLoadingStateChangedEvent.Raise(sender);
}

void LoadingScreenService::Tick() {
    if (!_isVisible || _clock.Now() - _shownAt < LoadingSteps::FAIL_OPEN_SECONDS) return;
    Log::Error("[Loading] Hide не пришёл вовремя после Show — экран спрятан сам (fail-open).");
    Hide(this);
}

}
