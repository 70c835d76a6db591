#pragma once

#include <string>

#include "engine/core/event.h"

namespace Engine {

enum class AdType { Rewarded, Interstitial };

// The way to an advertising service. Once initialized, it keeps one ad of each type loaded by itself.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void Initialize() = 0;
    virtual bool IsReady(AdType type) const = 0;
    virtual void Show(AdType type) = 0;

    // A failure comes with its reason.
    Event<> RewardedLoaded;
    Event<const std::string&> RewardedFailedToLoad;
    // The player has watched long enough to earn the reward.
    Event<> RewardedCompleted;
    Event<const std::string&> RewardedFailedToShow;
    Event<> InterstitialClosed;
    Event<const std::string&> InterstitialFailedToShow;
};

}
