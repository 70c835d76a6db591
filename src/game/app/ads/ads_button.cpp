/*
 * Offers a rewarded ad and pays its reward into the balance. The manager's state event drives
 * Refresh, which swaps the two icons; a click hands the manager an action that leads to Reward.
 */
#include "game/app/ads/ads_button.h"

#include "engine/core/log.h"
#include "game/app/ads/ads_platform_rules.h"
#include "game/app/ads/cas_ads_manager.h"
#include "game/app/ui/ui_kit.h"

namespace Orvandel {
namespace {

bool IsAdReady() {
    return CASAdsManager::Instance() && CASAdsManager::Instance()->IsRewardedReady();
}

}

void AdsButton::Construct(BalanceManager& balance, const Engine::Platform& platform) {
    _balance = &balance;
    _areAdsSupported = Platform::AdsPlatformRules::IsSupported(platform.kind);
}

void AdsButton::OnCreate() {
    if (!_areAdsSupported) GetObject().SetActive(false);
}

void AdsButton::OnStart() {
    AmountBalanceText->Format("{}", AddBalance);
}

void AdsButton::OnEnable() {
    if (CASAdsManager* ads = CASAdsManager::Instance()) {
        _stateChanged = ads->OnRewardedStateChanged.Subscribe([this] { Refresh(); });
    }
    // Changes raised while the button was disabled went unheard, since OnDisable drops the
    // subscription.
    Refresh();
}

void AdsButton::Click() {
    if (!IsAdReady()) return;
    // A handle, because the ad may finish after the button is destroyed; the action then finds it
    // empty and pays nothing.
    CASAdsManager::Instance()->ShowRewarded([self = Engine::Handle<AdsButton>(this)] {
        if (self) self->Reward();
    });
}

void AdsButton::Refresh() {
    Loading->SetActive(!IsAdReady());
    AdsReady->SetActive(IsAdReady());
}

void AdsButton::Reward() {
    Engine::Log::Info("Выдаем награду за просмотр!");
    if (GoldOrSilver) {
        _balance->TryAddGold(this, AddBalance);
    } else {
        _balance->TryAddSilver(this, AddBalance);
    }
    UiKit::PlaySound(GetWorld(), "coins");
    MenuFinishShow->SetActive(true);
    Refresh();
}

}
