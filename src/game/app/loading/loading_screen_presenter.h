#pragma once

#include "game/app/loading/loading_screen_service.h"

namespace Orvandel::Loading {

namespace LoadingBarMath {

inline constexpr float MIN_FILL_SPEED = 1.5f;  // bars a second
inline constexpr float CATCH_UP_FACTOR = 3;
inline constexpr float PERCENT_SCALE = 100;

// Never moves back, hurries when far behind, and stops exactly on the target.
float Step(float drawn, float target, float unscaledDeltaTime);
int ToPercent(float drawn);

}

class ILoadingScreenView {
public:
    virtual ~ILoadingScreenView() = default;

    virtual void ShowInstantly() = 0;
    virtual void HideInstantly() = 0;
    virtual void SetContext(LoadingContext context) = 0;
    virtual void SetFill(float fill) = 0;
    virtual void SetPercent(int percent) = 0;
    virtual void SetStepLabel(std::string_view label) = 0;
    virtual void FadeOut(float seconds) = 0;
};

// Runs the bar after the reported progress. When the load is over, the bar fills to its end before the overlay fades.
class LoadingScreenPresenter final : public Engine::IInitializable,
                                     public Engine::ITickable,
                                     public Engine::IDisposable {
public:
    static constexpr float FADE_OUT_SECONDS = 0.25f;
    static constexpr int NO_PERCENT = -1;

    LoadingScreenPresenter(LoadingScreenService& service, ILoadingScreenView& view, const Engine::Clock& clock)
        : _service(service), _view(view), _clock(clock) {}

    void Initialize() override;
    void Tick() override;
    void Dispose() override { _stateChanged.Reset(); }

private:
    void OnLoadingStateChanged();
    void BeginSession();
    void BeginFinishing();
    void DrawBar();

    LoadingScreenService& _service;
    ILoadingScreenView& _view;
    const Engine::Clock& _clock;
    Engine::Subscription _stateChanged;
    bool _isSessionActive = false;
    bool _isFinishing = false;
    bool _wasVisible = false;
    float _drawn = 0;
    float _target = 0;
    int _shownPercent = NO_PERCENT;
};

}
