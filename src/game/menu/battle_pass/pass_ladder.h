/*
 * Declares the ladder of the pass page: a component that keeps a list of level cells, each with
 * one free and one premium slot. The page builder calls Build, then fills the three public
 * pointers with the buy button, the bought mark and the preview panel, while Construct supplies
 * the config. A cell is given the ladder by reference along with its rewards.
 */
#pragma once

#include <vector>

#include "game/app/ui/ui_kit.h"
#include "game/data/battle_pass/battle_pass_config.h"

namespace Orvandel {

class UI_BattlePass_PrewMenuManager;
class UI_BattlePass_VisualisationPass;

// One level of the ladder: its number over its free and its premium reward.
class UI_BattlePass_LvlCell final : public Engine::Component {
public:
    static UI_BattlePass_LvlCell& Build(Widget parent);

    void RefreshLvlReward(int lvl, const RewardItem* rewardFreeItem, const RewardItem* rewardGoldItem,
                          UI_BattlePass_VisualisationPass& visualisationPass);
    void UnLockGoldLvl();
    // Marks the level as reached.
    void CloseLvl();

private:
    struct Slot {
        Engine::Button* button = nullptr;
        Engine::Image* icon = nullptr;
        Engine::Text* caption = nullptr;
        Engine::Object* closePanel = nullptr;
    };

    static Slot BuildSlot(Widget cell, bool isPremium);
    void Show(const Slot& slot, const RewardItem* reward, UI_BattlePass_VisualisationPass& visualisationPass);

    Engine::Text* _textLvl = nullptr;
    Engine::Image* _medal = nullptr;
    Engine::Image* _track = nullptr;
    Slot _free;
    Slot _gold;
    Engine::Object* _unLockGoldLvlObj = nullptr;
    bool _isUnLockGoldPass = false;
};

// The ladder of the pass page. It opens on the level reached.
class UI_BattlePass_VisualisationPass final : public Engine::Component {
public:
    static WidgetOf<UI_BattlePass_VisualisationPass> Build(Widget parent);

    // Null until BuildPage assigns them after Build, because the widgets they point to are made
    // beside the ladder and not inside it.
    Engine::Object* ButtonBuyObj = nullptr;
    Engine::Object* BoughtMark = nullptr;
    UI_BattlePass_PrewMenuManager* prewMenuManager = nullptr;

    // Keeps the address and no copy, so the config must outlive the ladder. The pointer is null
    // before this call.
    void Construct(BattlePassConfig& passConfig) { _passConfig = &passConfig; }
    void Initialize();
    // Both take the pass level.
    void UpdateOpenLevels(int count);
    void RefreshLockLvlsGoldPass(int count);
    void RefreshPrewMenu(const RewardItem& rewardItem);

    void OnEnable() override;

private:
    const BattlePassConfig* _passConfig = nullptr;
    Engine::ScrollView* _scroll = nullptr;
    std::vector<UI_BattlePass_LvlCell*> _battlePassLvls;
    int _reached = 0;
};

}
