/*
 * Fills the market with one cell per catalog entry, then filters and reorders those same cells
 * without making new ones. Search changes only which cells are active, and sorting changes only
 * their order, so the two combine freely. Both go through ChangeUnseen, which fades the list out,
 * applies what has gathered and fades it back in. The sort buttons keep their own state and reset
 * each other, so one order is in force at a time.
 */
#include "game/menu/market/market_view.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/utf8.h"
#include "game/menu/trade/buy_dialog.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr Color SELECTED_SORT = Color::Hex(0x5A46B8);

}

void UI_ItemMarket::Refresh(ItemPtr item) {
    _item = std::move(item);
    _card.Show(_item->info(), *_catalog);
    // What the buy dialog will ask for one.
    _textPrice->Format("{}", _item->info().cost() + UI_Buy::MARKET_FEE);
}

void UI_ItemMarket::OnClick() {
    UI_Buy::instance->OpenMenu(_item);
}

Routine UI_MarketVisualisation::InitializeMarketRoutine(int itemsPerFrame, std::function<void(float)> onProgress) {
    _items.clear();
    _itemsDefaultSort.clear();
    // A copy of the pointers, so adding the market-only entries and dropping null ones leaves the
    // catalog as it is.
    std::vector<const ItemInfo*> entries = gameCaseDataConfig->AllItems;
    std::ranges::copy(gameCaseDataConfig->AllItemsOnlyInMarket, std::back_inserter(entries));
    std::erase(entries, nullptr);

    for (const ItemInfo* entry : entries) {
        GetScene().Build([&] { _items.push_back(&UI_ItemMarket::Build(*ContainerMarket, *gameCaseDataConfig)); });
        _items.back()->Refresh(std::make_shared<Item>(*entry));
        _itemsDefaultSort.push_back(_items.back());
        if (std::ssize(_items) % std::max(1, itemsPerFrame) != 0) continue;
        onProgress(static_cast<float>(_items.size()) / static_cast<float>(entries.size()));
        co_await NextFrame{};
    }
    // Reported outside the loop, so the last incomplete batch and an empty catalog also finish at
    // 1.
    onProgress(1);
}

void UI_MarketVisualisation::SearchItem(std::string_view nameItem) {
    // The folded query is captured instead of the view, because the change runs after the fade,
    // when the caller's text may be gone. Titles are folded the same way, so case does not matter.
    // An empty query is found in every title and shows all cells.
    ChangeUnseen([this, query = Utf8::FoldCase(nameItem)] {
        bool isAnyShown = false;
        for (UI_ItemMarket* cell : _items) {
            const bool matches = Utf8::FoldCase(cell->item()->info().title()).find(query) != std::string::npos;
            cell->GetObject().SetActive(matches);
            isAnyShown = isAnyShown || matches;
        }
        emptyState->SetActive(!isAnyShown);
    });
}

void UI_MarketVisualisation::SortRareItems(StateSortButton state) {
    Sort(state, [](const IItemInfo& info) { return static_cast<int>(info.typeRare()); });
}

void UI_MarketVisualisation::SortPriceItems(StateSortButton state) {
    Sort(state, [](const IItemInfo& info) { return info.cost(); });
}

// The sign turns one ascending sort into both directions. Costs 50, 20, 90 become 20, 50, 90 for
// UpDown; for DownUp the keys are -50, -20, -90, which gives 90, 50, 20. Equal keys keep the order
// they had, even one left by the other button.
void UI_MarketVisualisation::Sort(StateSortButton state, int (*key)(const IItemInfo&)) {
    ChangeUnseen([this, state, key] {
        if (state == StateSortButton::Default) {
            // The catalog order saved while the cells were made; hidden cells stay hidden, as only
            // the order is restored.
            _items = _itemsDefaultSort;
        } else {
            const int sign = state == StateSortButton::UpDown ? 1 : -1;
            std::ranges::stable_sort(_items, {}, [=](UI_ItemMarket* cell) { return sign * key(cell->item()->info()); });
        }
        for (size_t index = 0; index < _items.size(); ++index) _items[index]->GetObject().SetSiblingIndex(index);
    });
}

// The first change starts the fade-out, and later ones join the queue and run in the order they
// came. A non-empty queue therefore means a fade-out is under way, so the Kill below can only cut
// short a fade-in.
void UI_MarketVisualisation::ChangeUnseen(std::function<void()> change) {
    _pendingChanges.push_back(std::move(change));
    if (_pendingChanges.size() > 1) return;
    GetTweens().Kill(*canvasGroupContainer);
    UiTweens::Fade(*canvasGroupContainer, 0, DuractionFadeContainer).SetEase(Ease::InOutCirc).OnComplete([this] {
        // The queue is emptied before the changes run, so that the next request starts a new fade
        // instead of waiting for one that has ended.
        for (const auto& pending : std::exchange(_pendingChanges, {})) pending();
        scroll->SetOffset(0);
        UiTweens::Fade(*canvasGroupContainer, 1, DuractionFadeContainer);
    });
}

void UI_ButtonSortTwoState::Sort() {
    using enum StateSortButton;
    // Each press moves one step: Default, UpDown, DownUp and back to Default.
    const StateSortButton next = _currentState == Default ? UpDown : _currentState == UpDown ? DownUp : Default;
    // The other button falls back to Default, because the list follows only the key sorted last.
    for (UI_ButtonSortTwoState* button : buttonSortTwoStates) button->SetState(button == this ? next : Default);
    SortPoRare ? sortMarket->SortRareItems(next) : sortMarket->SortPriceItems(next);
}

void UI_ButtonSortTwoState::SetState(StateSortButton state) {
    _currentState = state;
    const bool isSorting = state != StateSortButton::Default;
    imageButton->color = isSorting ? SELECTED_SORT : Theme::BUTTON;
    StrelochkaSort->color = isSorting ? Theme::ACTION : Theme::MUTED;
    const auto turn = [this](float angle) {
        _arrowAngle = angle;
        StrelochkaSort->GetObject().SetLocalRotation(Euler(0, 0, angle));
    };
    // The turn starts from the angle last applied, so a press in the middle of a turn carries on
    // from there instead of jumping.
    const auto angle = [this] { return _arrowAngle; };
    GetTweens().Kill(*this);
    GetTweens()
        .To(*this, angle, turn, state == StateSortButton::UpDown ? 180.0f : 0.0f, Duration)
        .SetEase(Ease::InOutCirc);
}

}
