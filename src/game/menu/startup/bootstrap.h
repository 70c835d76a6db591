#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

namespace Orvandel {

namespace Loading {
class LoadingScreenService;
}
class ProfileSystem;

// Fills the menu behind the loading overlay, one step a frame, and then destroys its object. A step that throws is
// logged and skipped, so the menu always opens.
class Bootstrap final : public Engine::Component {
public:
    static constexpr int MARKET_ITEMS_PER_FRAME = 20;
    static constexpr int AVATARS_STEP = 0, BALANCE_STEP = 1, INVENTORY_STEP = 2, MARKET_STEP = 3, PROFILE_STEP = 4,
                         BATTLE_PASS_STEP = 5, MISSIONS_STEP = 6;

    // Each is set by the builder of the screen that it fills.
    std::function<void()> initializeAvatars;
    std::function<void()> loadBalance;
    std::function<void()> initializeInventory;
    std::function<Engine::Routine(int itemsPerFrame, std::function<void(float)> onProgress)> initializeMarket;
    std::function<void()> initializeBattlePass;
    std::function<void()> initializeMissions;

    void Construct(ProfileSystem& profileSystem, Loading::LoadingScreenService& loading);
    void OnStart() override;

private:
    Engine::Routine RunSteps();
    Engine::Routine RunMarketStep();
    void RunStep(int index, std::string_view label, const std::function<void()>& step);
    void ReportProgress(float completedSteps, std::string_view label);

    ProfileSystem* _profileSystem = nullptr;
    Loading::LoadingScreenService* _loading = nullptr;
};

}
