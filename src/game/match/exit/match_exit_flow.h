#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/sender.h"
#include "engine/inject/container.h"
#include "game/match/core/match_settings.h"

namespace Engine {
class Clock;
}

namespace Orvandel::Games::Match {

enum class MatchExitTarget { Again, Menu };

class IInterstitialAds {
public:
    virtual ~IInterstitialAds() = default;

    virtual bool IsReady() const = 0;
    virtual void Show(std::function<void()> onFinished) = 0;
};

class IMatchExitNavigator {
public:
    virtual ~IMatchExitNavigator() = default;

    virtual bool CanReload() const = 0;
    virtual bool TryNavigate(Engine::Sender sender, MatchExitTarget target) = 0;
};

// The one way out of a match: perhaps an ad, then the change of scene.
class MatchExitFlow final : public Engine::ITickable, public Engine::Trackable {
public:
    MatchExitFlow(IInterstitialAds& ads, IMatchExitNavigator& navigator, const MatchSettings& settings,
                  const Engine::Clock& clock)
        : _ads(ads), _navigator(navigator), _settings(settings), _clock(clock) {}

    // When an exit begins, and when the change of scene was refused and the exit can be offered again.
    Engine::Event<Engine::Sender> OnExitStateChangedEvent;

    bool IsExiting() const { return _isExiting; }
    bool CanReload() const { return _navigator.CanReload(); }

    // A ready ad is shown when `roll01` is below the interstitial chance. `sender` must last as long as the scene.
    bool TryExit(Engine::Sender sender, MatchExitTarget target, float roll01);

    void Tick() override;

private:
    void OnAdFinished(int attempt);
    void Navigate();

    IInterstitialAds& _ads;
    IMatchExitNavigator& _navigator;
    const MatchSettings& _settings;
    const Engine::Clock& _clock;
    int _attempt = 0;
    bool _isWaitingForAd = false;
    double _adStartedAt = 0;
    Engine::Sender _sender;
    MatchExitTarget _target = MatchExitTarget::Menu;
    bool _isExiting = false;
};

}
