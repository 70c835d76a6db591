/*
 * Stands between the game and the ad mediation, with a single instance that survives scene loads.
 * A show request stores the caller's action and starts the ad; the mediation's events later run or
 * drop that action. Where ads are not supported, `_manager` stays null, and the readiness checks
 * that guard each show answer false.
 */
#include "game/app/ads/cas_ads_manager.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "game/app/ads/ads_platform_rules.h"

namespace Orvandel {
namespace {

using Engine::AdType;
namespace Log = Engine::Log;

Engine::Handle<CASAdsManager> instance;

// Cleared before it runs, since it may ask for the next ad.
void RunOnce(CASAdsManager::Action& pending) {
    // The slot is empty by the time the action runs, so a second event for the same ad finds
    // nothing to call.
    if (const CASAdsManager::Action action = std::exchange(pending, nullptr)) action();
}

}

CASAdsManager* CASAdsManager::Instance() {
    return instance.Get();
}

void CASAdsManager::Construct(const Engine::Platform& platform, Engine::AdMediation& mediation) {
    if (Platform::AdsPlatformRules::IsSupported(platform.kind)) _manager = &mediation;
}

void CASAdsManager::OnCreate() {
    // A second copy leaves before it listens to anything; otherwise both would answer each
    // mediation event.
    if (instance) {
        GetObject().Destroy();
        return;
    }
    instance = this;
    GetObject().KeepAcrossLoads();
    if (!_manager) return;
    // Listening comes first, so that an event raised during Initialize is not missed.
    ListenToMediation();
    _manager->Initialize();
}

void CASAdsManager::ListenToMediation() {
    _manager->RewardedLoaded.Listen(*this, [this] { OnRewardedStateChanged.Raise(); });
    _manager->RewardedFailedToLoad.Listen(*this, [this](const std::string&) { OnRewardedStateChanged.Raise(); });
    _manager->RewardedCompleted.Listen(*this, [this] {
        Log::Info("Пользователь получил награду.");
        RunOnce(_onRewardCallback);
    });
    _manager->RewardedFailedToShow.Listen(*this, [this](const std::string& error) {
        Log::Error("Ошибка показа Rewarded: {}", error);
        // Dropped without running, as no reward was earned. A failed interstitial does run its
        // action, because the caller is waiting to go on.
        _onRewardCallback = nullptr;
    });
    _manager->InterstitialClosed.Listen(*this, [this] { RunOnce(_onInterstitialFinished); });
    _manager->InterstitialFailedToShow.Listen(*this, [this](const std::string& error) {
        Log::Error("Ошибка показа Interstitial: {}", error);
        RunOnce(_onInterstitialFinished);
    });
}

bool CASAdsManager::IsRewardedReady() const {
    return _manager && _manager->IsReady(AdType::Rewarded);
}

bool CASAdsManager::IsInterstitialReady() const {
    return _manager && _manager->IsReady(AdType::Interstitial);
}

void CASAdsManager::ShowRewarded(Action onSuccess) {
    if (!IsRewardedReady()) {
        Log::Warning("Rewarded реклама еще не загружена.");
        return;
    }
    // Stored before Show, so that an outcome reported from within that call finds it.
    _onRewardCallback = std::move(onSuccess);
    _manager->Show(AdType::Rewarded);
}

void CASAdsManager::ShowInterstitial(Action onFinished) {
    if (!IsInterstitialReady()) {
        // With no ad to wait for, the caller goes on at once.
        RunOnce(onFinished);
        return;
    }
    _onInterstitialFinished = std::move(onFinished);
    _manager->Show(AdType::Interstitial);
}

void CASAdsManager::ShowInterstitial() {
    if (IsInterstitialReady()) {
        _manager->Show(AdType::Interstitial);
    } else {
        Log::Warning("Interstitial реклама еще не загружена.");
    }
}

}
