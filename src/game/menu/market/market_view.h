#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/data/catalog/item.h"
#include "game/menu/cards/item_card.h"

namespace Orvandel {

struct MenuFrame;

enum class StateSortButton { Default, UpDown, DownUp };

// One offer. A click opens the buy dialog.
class UI_ItemMarket final : public Engine::Component {
public:
    static UI_ItemMarket& Build(Widget parent, const GameCaseDataConfig& catalog);

    const ItemPtr& item() const { return _item; }
    void Refresh(ItemPtr item);
    void OnClick();

private:
    const GameCaseDataConfig* _catalog = nullptr;
    ItemCard _card;
    Engine::Text* _textPrice = nullptr;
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

// What the search field and the sort buttons ask of the list.
class UI_SortMarket final : public Engine::Component {
public:
    UI_MarketVisualisation* marketVisualisation = nullptr;
    Engine::InputField* searchField = nullptr;

    void SearchItem() { marketVisualisation->SearchItem(searchField->GetText()); }
    void SortRareItems(StateSortButton state) { marketVisualisation->SortRareItems(state); }
    void SortPriceItems(StateSortButton state) { marketVisualisation->SortPriceItems(state); }
};

// Cycles through ascending, descending and catalog order, and resets the page's other sort buttons.
class UI_ButtonSortTwoState final : public Engine::Component {
public:
    bool SortPoRare = false;  // else by price
    UI_SortMarket* sortMarket = nullptr;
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
