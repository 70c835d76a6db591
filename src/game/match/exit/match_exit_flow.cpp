/*
 * Runs one exit at a time: TryExit navigates at once or waits for an ad, and the wait ends by the
 * ad's callback or by the timeout in Tick, whichever is first. A refused navigation makes a new
 * TryExit possible.
 */
#include "game/match/exit/match_exit_flow.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace Orvandel::Games::Match {

bool MatchExitFlow::TryExit(Engine::Sender sender, MatchExitTarget target, float roll01) {
    if (_isExiting) return false;
    _sender = sender;
    _target = target;
    _isExiting = true;
    // Lets OnAdFinished tell a late callback of attempt 1 from the ad of attempt 2.
    ++_attempt;
    OnExitStateChangedEvent.Raise(sender);

    if (_ads.IsReady() && roll01 < _settings.InterstitialChance) {
        // Set before Show, which may call back at once; OnAdFinished would otherwise ignore that
        // call.
        _isWaitingForAd = true;
        _adStartedAt = _clock.UnscaledNow();
        // An ad that timed out may still close, long after this scene is gone.
        _ads.Show([self = Engine::Handle<MatchExitFlow>(this), attempt = _attempt] {
            if (self) self->OnAdFinished(attempt);
        });
    } else {
        Navigate();
    }
    // True says that the exit was begun; Navigate may already have been refused.
    return true;
}

void MatchExitFlow::Tick() {
    if (!_isWaitingForAd || _clock.UnscaledNow() - _adStartedAt < _settings.AdFailOpenSeconds) return;
    Engine::Log::Warning("[Match] Реклама не закрылась вовремя — выходим без неё");
    Navigate();
}

void MatchExitFlow::OnAdFinished(int attempt) {
    if (attempt == _attempt && _isWaitingForAd) Navigate();
}

void MatchExitFlow::Navigate() {
    // Cleared first, so a late callback or the next Tick does not navigate a second time.
    _isWaitingForAd = false;
    if (_navigator.TryNavigate(_sender, _target)) return;
    _isExiting = false;
    OnExitStateChangedEvent.Raise(_sender);
}

}
