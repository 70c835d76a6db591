/*
 * Runs the menu's start-up steps in a fixed order as a routine, reporting progress to the loading
 * screen before and after each. Plain steps go through `RunStep`, while the market is itself a
 * routine spread over frames and is awaited. At the end the overlay is hidden and the object
 * destroyed.
 */
#include "game/menu/startup/bootstrap.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "game/app/loading/guarded_routine.h"
#include "game/app/loading/loading_screen_service.h"
#include "game/data/profile/profile_system.h"

namespace Orvandel {

using namespace Engine;
using namespace Loading::LoadingSteps;

void Bootstrap::Construct(ProfileSystem& profileSystem, Loading::LoadingScreenService& loading) {
    _profileSystem = &profileSystem;
    _loading = &loading;
}

void Bootstrap::OnStart() {
    StartRoutine(RunSteps());
    Log::Info("Start Bootstrap Menu");
}

Routine Bootstrap::RunSteps() {
    RunStep(AVATARS_STEP, AVATARS_LABEL, initializeAvatars);
    co_await NextFrame{};
    RunStep(BALANCE_STEP, BALANCE_LABEL, loadBalance);
    co_await NextFrame{};
    RunStep(INVENTORY_STEP, INVENTORY_LABEL, initializeInventory);
    co_await NextFrame{};
    co_await RunMarketStep();
    RunStep(PROFILE_STEP, PROFILE_LABEL, [this] { _profileSystem->LoadData(); });
    co_await NextFrame{};
    RunStep(BATTLE_PASS_STEP, BATTLE_PASS_LABEL, initializeBattlePass);
    co_await NextFrame{};
    RunStep(MISSIONS_STEP, MISSIONS_LABEL, initializeMissions);
    co_await NextFrame{};

    Log::Info("[Bootstrap] Меню готово");
    _loading->Hide(this);
    // Comes last, because the routine works on this component, which goes with its object.
    GetObject().Destroy();
}

Routine Bootstrap::RunMarketStep() {
    ReportProgress(MARKET_STEP, MARKET_LABEL);
    Routine build;
    // This guard covers just the call that creates the routine. What is thrown later, while the
    // routine runs, is left to the wrapper below.
    Log::Guard([&] {
        build = initializeMarket(MARKET_ITEMS_PER_FRAME,
                                 [this](float share) { ReportProgress(MARKET_STEP + share, MARKET_LABEL); });
    });
    Routine guarded = Loading::GuardedRoutine::Wrap(std::move(build), Log::Exception);
    co_await std::move(guarded);
    ReportProgress(MARKET_STEP + 1, MARKET_LABEL);
    co_await NextFrame{};
}

// The guard keeps an exception from leaving the step, so the second report is still reached. The
// balance step, index 1, reports 1 and then 2; the market adds its share instead, so half done is
// 3.5.
void Bootstrap::RunStep(int index, std::string_view label, const std::function<void()>& step) {
    ReportProgress(static_cast<float>(index), label);
    Log::Guard(step);
    ReportProgress(static_cast<float>(index + 1), label);
}

void Bootstrap::ReportProgress(float completedSteps, std::string_view label) {
    _loading->TryReport(this, MenuInitProgress(completedSteps, MENU_INIT_STEP_COUNT), label);
}

}
