/*
 * Declares the component that joins the battle pass manager to its widgets. Construct stores the
 * services and the public pointers name the widgets; both must be set before InitializeBattlePass,
 * which uses them without a check.
 */
#pragma once

#include <vector>

#include "game/menu/battle_pass/pass_widgets.h"

namespace Orvandel {

class BalanceManager;
class BattlePassManager;
class BootstarpMission;
class GameCaseDataConfig;
class InventoryManager;
class LvlManager;
class UI_BattlePass_PrewMenuManager;
class UI_BattlePass_VisualisationPass;

// Starts the battle pass, and passes its changes on to its screens.
class BootstrapBattlePass final : public Engine::Component {
public:
    UI_BattlePass_PrewMenuManager* prewMenuManager = nullptr;
    UI_BattlePass_VisualisationPass* visualisationPass = nullptr;
    // May be empty, but must hold no null entries, since they are used unchecked.
    std::vector<UI_BattlePass_ProgressionLine*> progressionLines;
    UI_MainMenuBP* mainMenuBP = nullptr;
    BootstarpMission* bootstarpMission = nullptr;

    void Construct(BattlePassManager& battlePassManager, BattlePassConfig& config, GameCaseDataConfig& catalog,
                   InventoryManager& inventoryManager, LvlManager& lvlManager, BalanceManager& balanceManager);
    void InitializeBattlePass();
    void UiUpdateProgresLvl(int level, int experience);
    void UiUpdateRewardsProgres(const RewardItem* freeRewardItem, const RewardItem* goldRewardItem, int lvl,
                                bool isBuyGoldPass);
    void BuyGoldPassVisual();
    // Goes to the manager alone; the lines and cells are refreshed when it raises
    // ProgressPassAction.
    void AddExperience(int exp);

private:
    // Borrowed: Construct stores addresses, so the services must outlive this component.
    BattlePassManager* _battlePassManager = nullptr;
    const BattlePassConfig* _config = nullptr;
    const GameCaseDataConfig* _catalog = nullptr;
    InventoryManager* _inventoryManager = nullptr;
    LvlManager* _lvlManager = nullptr;
    BalanceManager* _balanceManager = nullptr;
};

}
