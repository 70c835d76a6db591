#pragma once

#include <functional>
#include <string>

#include "game/data/catalog/item.h"
#include "game/menu/cards/item_card.h"

namespace Orvandel {

struct MenuFrame;

enum class StateSortButton { Default, UpDown, DownUp };

// One offer. A click opens the buy dialog.
class UI_ItemMarket final : public Engine::Component {
public:
    static UI_ItemMarket& Build(Widget parent, const IItemInfo& info, const GameCaseDataConfig& catalog);

    const ItemPtr& item() const { return _item; }
    void OnClick();

private:
    ItemPtr _item;
};

// The list of offers. Its cells are made once; a search switches them on and off, and a sort reorders them.
class UI_MarketVisualisation final : public Engine::Component {
public:
    const GameCaseDataConfig* gameCaseDataConfig = nullptr;
    Engine::CanvasGroup* canvasGroupContainer = nullptr;
    float DuractionFadeContainer = 0.6f;  // seconds, out and again in
    Engine::Object* ContainerMarket = nullptr;
    Engine::ScrollView* scroll = nullptr;
    Engine::Object* emptyState = nullptr;

    Engine::Routine InitializeMarketRoutine(int itemsPerFrame, std::function<void(float)> onProgress);
    // In display order, hidden ones included.
    const std::vector<UI_ItemMarket*>& Items() const { return _items; }

    void SearchItem(std::string_view nameItem);
    void SortRareItems(StateSortButton state);
    void SortPriceItems(StateSortButton state);

private:
    void Sort(StateSortButton state, int (*key)(const IItemInfo&));
    // Changes asked for during one fade all happen, in order, at its end.
    void ChangeUnseen(std::function<void()> change);

    std::vector<UI_ItemMarket*> _itemsDefaultSort;
    std::vector<UI_ItemMarket*> _items;
    std::vector<std::function<void()>> _pendingChanges;
};

// Cycles through ascending, descending and catalog order, and resets the page's other sort buttons.
class UI_ButtonSortTwoState final : public Engine::Component {
public:
    bool SortPoRare = false;  // else by price
    UI_MarketVisualisation* market = nullptr;
    float Duration = 0.15f;  // seconds in which the arrow turns
    std::vector<UI_ButtonSortTwoState*> buttonSortTwoStates;
    Engine::Image* imageButton = nullptr;
    Engine::Image* StrelochkaSort = nullptr;

    void Sort();

private:
    void SetState(StateSortButton state);

    StateSortButton _currentState = StateSortButton::Default;
    float _arrowAngle = 0;
};

UI_MarketVisualisation& BuildMarketPage(const MenuFrame& frame);

}
