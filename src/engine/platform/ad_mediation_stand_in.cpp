/*
 * Imitates an advertising service with timers that run in the Input phase once Initialize has been
 * called. Show spends the loaded ad, so its slot begins to load again while the playback counts
 * down, and only Close clears the playback.
 */
#include "engine/platform/ad_mediation_stand_in.h"

namespace Engine {

void AdMediationStandIn::Show(AdType type) {
    const bool isRewarded = type == AdType::Rewarded;
    // The slot is emptied even when failsToShow then refuses the ad.
    const bool wasReady = std::exchange(_slots[static_cast<std::size_t>(type)].isLoaded, false);
    if (!wasReady || failsToShow) {
        (isRewarded ? RewardedFailedToShow : InterstitialFailedToShow).Raise("the ad could not be shown");
        return;
    }
    const float length = isRewarded ? REWARDED_SECONDS : INTERSTITIAL_SECONDS;
    _playing = Playback{type, length, length};
}

void AdMediationStandIn::Close() {
    // The type must be read before the reset discards it.
    const bool isInterstitial = _playing && _playing->type == AdType::Interstitial;
    _playing.reset();
    if (isInterstitial && !neverReportsClose) InterstitialClosed.Raise();
}

void AdMediationStandIn::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input || !_isInitialized) return;
    const float seconds = _clock.UnscaledDeltaTime();
    Load(AdType::Rewarded, seconds);
    Load(AdType::Interstitial, seconds);
    Play(seconds);
}

void AdMediationStandIn::Load(AdType type, float seconds) {
    Slot& slot = _slots[static_cast<std::size_t>(type)];
    if (slot.isLoaded) return;
    slot.secondsToLoad -= seconds;
    if (slot.secondsToLoad > 0) return;

    // This also restores the full waiting time, so a failed load is tried again after another 1.5
    // seconds.
    slot = {.isLoaded = !failsToLoad};
    if (type != AdType::Rewarded) return;
    if (slot.isLoaded) {
        RewardedLoaded.Raise();
    } else {
        RewardedFailedToLoad.Raise("no ad is on offer");
    }
}

void AdMediationStandIn::Play(float seconds) {
    // Zero marks a finished rewarded ad that still awaits Close; without this check its reward
    // would be raised again every frame.
    if (!_playing || _playing->secondsLeft == 0) return;
    _playing->secondsLeft = std::max(_playing->secondsLeft - seconds, 0.0f);
    if (_playing->secondsLeft > 0) return;

    if (_playing->type == AdType::Rewarded) {
        RewardedCompleted.Raise();
    } else {
        Close();
    }
}

}
