#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/platform/ad_mediation.h"
#include "engine/platform/platform.h"
#include "engine/scene/component.h"

namespace Orvandel {

// All advertising goes through this one component, which outlives every scene. Where ads are not supported, nothing
// is ever ready. An action given to it may run long after its owner is gone, so it should hold handles.
class CASAdsManager final : public Engine::Component {
public:
    using Action = std::function<void()>;

    // Null while there is none.
    static CASAdsManager* Instance();

    // Whether a rewarded ad is ready may have changed.
    Engine::Event<> OnRewardedStateChanged;

    void Construct(const Engine::Platform& platform, Engine::AdMediation& mediation);

    bool IsRewardedReady() const;
    bool IsInterstitialReady() const;

    // `onSuccess` runs only if the reward is earned. A later request replaces it.
    void ShowRewarded(Action onSuccess);
    // `onFinished` runs once: when the ad closes or fails, or at once when none is ready.
    void ShowInterstitial(Action onFinished);
    void ShowInterstitial();

    void OnCreate() override;

private:
    void ListenToMediation();

    Engine::AdMediation* _manager = nullptr;
    Action _onRewardCallback;
    Action _onInterstitialFinished;
};

}
