/*
 * Animates the bar towards the service's progress. A session begins when the service becomes
 * visible, and Tick then chases the target. Once the service hides, the target is fixed at full,
 * and the fade waits until the drawn bar gets there.
 */
#include "game/app/loading/loading_screen_presenter.h"

#include <utility>

#include "engine/core/math.h"

namespace Orvandel::Loading {

float LoadingBarMath::Step(float drawn, float target, float unscaledDeltaTime) {
    // From 0.1 to 0.9 the speed is 3 * 0.8 = 2.4 bars a second. Below a gap of 0.5 the minimum of
    // 1.5 takes over, as a purely proportional speed would slow down endlessly near the target.
    const float speed = std::max(MIN_FILL_SPEED, CATCH_UP_FACTOR * (target - drawn));
    return Engine::MoveTowards(drawn, std::max(drawn, target), speed * unscaledDeltaTime);
}

int LoadingBarMath::ToPercent(float drawn) {
    return Engine::RoundToInt(Engine::Clamp01(drawn) * PERCENT_SCALE);
}

void LoadingScreenPresenter::Initialize() {
    _stateChanged = _service.OnLoadingStateChangedEvent.Subscribe([this](Engine::Sender) { OnLoadingStateChanged(); });
    // The overlay may have been shown before this subscription, so the present state is read once.
    if (_service.IsVisible()) {
        OnLoadingStateChanged();
    } else {
        _view.HideInstantly();
    }
}

void LoadingScreenPresenter::Tick() {
    if (!_isSessionActive) return;
    if (!_isFinishing) _target = std::max(_target, _service.Progress());
    _drawn = LoadingBarMath::Step(_drawn, _target, _clock.UnscaledDeltaTime());
    DrawBar();

    if (!_isFinishing || _drawn < LoadingSteps::READY_PROGRESS) return;
    _isSessionActive = false;
    _isFinishing = false;
    _view.FadeOut(FADE_OUT_SECONDS);
}

void LoadingScreenPresenter::OnLoadingStateChanged() {
    // One event serves showing, reporting and hiding; comparing with the previous visibility tells
    // a session's start and end from a mere report.
    const bool wasVisible = std::exchange(_wasVisible, _service.IsVisible());
    if (!_service.IsVisible()) {
        if (wasVisible) BeginFinishing();
        return;
    }
    if (!wasVisible) BeginSession();
    _view.SetContext(_service.Context());
    _view.SetStepLabel(_service.StepLabel());
}

void LoadingScreenPresenter::BeginSession() {
    _drawn = 0;
    _target = 0;
    _isSessionActive = true;
    _isFinishing = false;
    // No real percentage equals NO_PERCENT, so the first draw writes the label even at 0.
    _shownPercent = NO_PERCENT;
    _view.ShowInstantly();
    DrawBar();
}

void LoadingScreenPresenter::BeginFinishing() {
    _isFinishing = true;
    _target = LoadingSteps::READY_PROGRESS;
    _view.SetStepLabel(LoadingSteps::READY_LABEL);
}

void LoadingScreenPresenter::DrawBar() {
    _view.SetFill(_drawn);
    const int percent = LoadingBarMath::ToPercent(_drawn);
    if (std::exchange(_shownPercent, percent) != percent) _view.SetPercent(percent);
}

}
