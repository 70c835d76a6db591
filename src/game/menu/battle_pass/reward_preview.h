/*
 * Declares the three levels of the reward preview: a manager that holds pages, a page for one
 * reward, and a cell for one candidate item. Taps travel upwards, from a cell to its page, which
 * then tells its cells which item is on show. Items are shared, while the config, the catalog and
 * the widgets are held by plain pointers that must stay valid.
 */
#pragma once

#include <vector>

#include "game/app/ui/ui_kit.h"
#include "game/data/battle_pass/battle_pass_config.h"
#include "game/data/catalog/game_case_data_config.h"
#include "game/data/catalog/item.h"

namespace Orvandel {

// Declared early because the cell points to its page while the page holds its cells.
class UI_BattlePass_PrewItem;

// One of the things that a reward may turn out to be.
class UI_BattlePass_MiniItem final : public Engine::Component {
public:
    static UI_BattlePass_MiniItem& Build(Widget parent, Engine::Color rarity);

    void Refresh(ItemPtr item, UI_BattlePass_PrewItem& prewItemMenu);
    void UpdatePrewMenu();
    void MarkIfShown(const IItem& shown);

private:
    Engine::Image* _face = nullptr;
    Engine::Image* _imageItem = nullptr;
    Engine::Color _rarity;
    // Also serves as the identity of the cell: MarkIfShown compares this pointer with the address
    // of the shown item.
    ItemPtr _item;
    UI_BattlePass_PrewItem* _prewItemMenu = nullptr;
};

// The page that shows what one kind of reward pays.
class UI_BattlePass_PrewItem final : public Engine::Component {
public:
    static UI_BattlePass_PrewItem& Build(Widget parent, const GameCaseDataConfig& catalog);

    // Valid only after Refresh, as the pointer behind it is null until then.
    RewardType rewardType() const { return _rewardItem->rewardType; }

    void Refresh(const RewardItem& rewardItem);
    void UpdateUI(const IItem& item);
    // Changes the picture and the name only. The overload for an item calls it, then sets the rays
    // and the outlines too.
    void UpdateUI(std::string_view title, const Engine::Sprite* icon);

private:
    template <class Info>
    void GenerationPrew(const std::vector<const Info*>& candidates);
    void GenerationCasesPrew();
    void GenerationBoxePrew();
    void GenerationItemsPrew();
    void GenerationExpSilverPrew();

    const GameCaseDataConfig* _catalog = nullptr;
    // Points into the config, so the reward must outlive the page.
    const RewardItem* _rewardItem = nullptr;
    Engine::Image* _prewImage = nullptr;
    Engine::Image* _rays = nullptr;
    Engine::Text* _nameText = nullptr;
    Engine::Text* _textThisPage = nullptr;
    Engine::UiRect* _container = nullptr;
    std::vector<UI_BattlePass_MiniItem*> _cells;
};

// Holds a page for every kind of reward, and shows one at most.
class UI_BattlePass_PrewMenuManager final : public Engine::Component {
public:
    static WidgetOf<UI_BattlePass_PrewMenuManager> Build(Widget parent);

    void Construct(BattlePassConfig& passConfig, GameCaseDataConfig& catalog);
    void Initialize();
    void UpdatePrewMenu(const RewardItem& rewardItem);

private:
    const BattlePassConfig* _passConfig = nullptr;
    const GameCaseDataConfig* _catalog = nullptr;
    Engine::Object* _invitation = nullptr;
    std::vector<UI_BattlePass_PrewItem*> _listPrewMenu;
};

}
