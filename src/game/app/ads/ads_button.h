#pragma once

#include "engine/platform/platform.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "game/data/wallet/balance_manager.h"

namespace Orvandel {

// Pays gold or silver for a rewarded ad. Where there are no ads, it takes its object away.
class AdsButton final : public Engine::Component {
public:
    // One of these two is shown, by whether an ad is ready.
    Engine::Handle<Engine::Object> Loading, AdsReady;
    Engine::Handle<Engine::Text> AmountBalanceText;
    // Shown after a reward.
    Engine::Handle<Engine::Object> MenuFinishShow;
    bool GoldOrSilver = false;  // true for gold
    int AddBalance = 0;

    void Construct(BalanceManager& balance, const Engine::Platform& platform);
    void Click();

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { _stateChanged.Reset(); }

private:
    void Refresh();
    void Reward();

    BalanceManager* _balance = nullptr;
    bool _areAdsSupported = false;
    Engine::Subscription _stateChanged;
};

}
