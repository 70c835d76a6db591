/*
 * Joins the exit flow's two interfaces to the ads manager and to the scene and session services,
 * and passes the calls on without keeping any state of its own.
 */
#pragma once

#include "game/app/ads/cas_ads_manager.h"
#include "game/app/loading/scene_flow_service.h"
#include "game/app/session/game_session_service.h"
#include "game/match/exit/match_exit_flow.h"

namespace Orvandel::Games::Match {

class CasInterstitialAds final : public IInterstitialAds {
public:
    bool IsReady() const override {
        const CASAdsManager* ads = CASAdsManager::Instance();
        /* Without a manager no ad is ready, so the flow navigates at once. */
        return ads && ads->IsInterstitialReady();
    }

    void Show(std::function<void()> onFinished) override {
        /* Returns here so that the callback, now handed to the manager, is not run below as well. */
        if (CASAdsManager* ads = CASAdsManager::Instance()) return ads->ShowInterstitial(std::move(onFinished));
        /* The caller waits for this call, even if there is no manager to show an ad. */
        onFinished();
    }
};

class SceneFlowMatchExitNavigator final : public IMatchExitNavigator {
public:
    SceneFlowMatchExitNavigator(Loading::SceneFlowService& flow, const Session::GameSessionService& session)
        : _flow(flow), _session(session) {}

    bool CanReload() const override { return _session.HasSelectedMap(); }

    bool TryNavigate(Engine::Sender sender, MatchExitTarget target) override {
        /* The result goes back to the flow, which takes false as a refusal and ends the exit. */
        return target == MatchExitTarget::Again ? _flow.TryReloadMap(sender) : _flow.TryLoadMenu(sender);
    }

private:
    Loading::SceneFlowService& _flow;
    const Session::GameSessionService& _session;
};

}
