/*
 * Brings up the battle pass and keeps its screens in step with the manager. InitializeBattlePass
 * builds the ladder, subscribes to the manager's events, has the manager load its data and then
 * pushes the current state to the screens by hand; later changes arrive through the same three
 * handlers.
 */
#include "game/menu/battle_pass/bootstrap_battle_pass.h"

#include <functional>

#include "engine/core/log.h"
#include "game/data/battle_pass/battle_pass_manager.h"
#include "game/data/saturating.h"
#include "game/menu/battle_pass/pass_ladder.h"
#include "game/menu/battle_pass/reward_preview.h"
#include "game/menu/missions/bootstarp_mission.h"

namespace Orvandel {

void BootstrapBattlePass::Construct(BattlePassManager& battlePassManager, BattlePassConfig& config,
                                    GameCaseDataConfig& catalog, InventoryManager& inventoryManager,
                                    LvlManager& lvlManager, BalanceManager& balanceManager) {
    _battlePassManager = &battlePassManager;
    _config = &config;
    _catalog = &catalog;
    _inventoryManager = &inventoryManager;
    _lvlManager = &lvlManager;
    _balanceManager = &balanceManager;
}

void BootstrapBattlePass::InitializeBattlePass() {
    BattlePassManager& pass = *_battlePassManager;
    // Creates the cells first, since the handlers below mark cells as reached and an event may
    // come during loading.
    visualisationPass->Initialize();
    pass.ProgressPassAction.Listen(*this, std::bind_front(&BootstrapBattlePass::UiUpdateProgresLvl, this));
    pass.ProgressPassRewardsAction.Listen(*this, std::bind_front(&BootstrapBattlePass::UiUpdateRewardsProgres, this));
    pass.BuyGoldPassAction.Listen(*this, [this] { BuyGoldPassVisual(); });
    pass.RefreshConfig(*_config, *_catalog, *_inventoryManager, *_lvlManager, *_balanceManager);
    pass.LoadData();

    // Pushed directly, so the screens are right even if loading raised no event.
    UiUpdateProgresLvl(pass.LVL(), pass.Experience());
    // The menu gets the level after the reached one: at level 4 it is given 5.
    mainMenuBP->Refresh(pass.GetFreeReward(), pass.GetGoldItem(), SaturatingAdd(pass.LVL(), 1), pass.isBuyGoldPass());
    if (pass.isBuyGoldPass()) {
        // Applies the bought look to a pass that is already owned at the start.
        BuyGoldPassVisual();
        Engine::Log::Info("buttle pass is buy");
    }
    prewMenuManager->Initialize();
    bootstarpMission->RefreshUILockTasks(pass);
}

void BootstrapBattlePass::UiUpdateProgresLvl(int level, int experience) {
    visualisationPass->UpdateOpenLevels(level);
    for (UI_BattlePass_ProgressionLine* line : progressionLines) line->Refresh(level, experience);
}

void BootstrapBattlePass::UiUpdateRewardsProgres(const RewardItem* freeRewardItem, const RewardItem* goldRewardItem,
                                                 int lvl, bool isBuyGoldPass) {
    mainMenuBP->Refresh(freeRewardItem, goldRewardItem, lvl, isBuyGoldPass);
}

void BootstrapBattlePass::BuyGoldPassVisual() {
    // Takes the reached level too, because the gold slots of those levels must now be marked.
    visualisationPass->RefreshLockLvlsGoldPass(_battlePassManager->LVL());
    mainMenuBP->Unlock();
}

void BootstrapBattlePass::AddExperience(int exp) {
    _battlePassManager->AddExperience(exp);
}

}
