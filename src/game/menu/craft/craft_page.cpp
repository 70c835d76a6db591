/*
 * Runs the crafting page: RefreshFilter takes a snapshot of the owned items of one rarity, clicks
 * on cells mark positions in it, and a full set of marks is exchanged for a random item of the
 * next rarity. Marks are indices into that snapshot, so the two are replaced together. Each change
 * of marks ends in RefreshUI, which derives the counter, slots, hint and button from them.
 */
#include "game/menu/craft/craft_page.h"

#include "engine/core/log.h"
#include "game/data/catalog/random_choice.h"
#include "game/data/inventory/inventory_manager.h"
#include "game/data/missions/task_manager.h"
#include "game/menu/promo/items_received.h"

namespace Orvandel {

using namespace Engine;

namespace {

// Relies on the rarities being numbered one apart, from common to rare.
TypeRare NextRarity(TypeRare rarity) {
    return static_cast<TypeRare>(static_cast<int>(rarity) + 1);
}

}

void UI_MenuCraft::Construct(GameCaseDataConfig& catalog, InventoryManager& inventory, TaskManager& tasks) {
    _catalog = &catalog;
    _inventory = &inventory;
    _tasks = &tasks;
}

void UI_MenuCraft::RefreshFilter(TypeRare typeRare) {
    _typeRare = typeRare;
    _candidates = _inventory->GetAllItems(typeRare);
    // Old indices would point at other items in the new list, or past its end.
    _marked.clear();
    _scroll->SetOffset(0);
    _emptyState->SetActive(_candidates.empty());

    const TypeRare next = NextRarity(typeRare);
    _textFrom->SetText(NameOf(typeRare));
    _textFrom->color = _catalog->ColorOf(typeRare);
    _textTo->SetText(NameOf(next));
    _resultAccent->color = _catalog->ColorOf(next);
    _textTo->color = Theme::Lightened(_resultAccent->color);
    RefreshUI();
}

bool UI_MenuCraft::IsMarked(size_t index) const {
    return std::ranges::find(_marked, index) != _marked.end();
}

// Leaves the limit to ClikItem, which refuses a card once ten are marked. IsFull tests for exactly
// ten, so an eleventh mark would disable the button.
void UI_MenuCraft::SelectItem(size_t index) {
    if (IsMarked(index)) return;
    _marked.push_back(index);
    RefreshUI();
}

void UI_MenuCraft::DeselectItem(size_t index) {
    if (std::erase(_marked, index) > 0) RefreshUI();
}

void UI_MenuCraft::RefreshUI() {
    const bool isReady = IsFull();
    _grid->SetCount(static_cast<int>(_candidates.size()));
    _textCountSelect->Format("{} / {}", _marked.size(), ITEMS_PER_CRAFT);
    _textCountSelect->color = isReady ? Theme::GOOD : Theme::TEXT;
    _buttonSelect->interactable = isReady;
    _resultRays->color = _resultAccent->color.WithAlpha(isReady ? 0.9f : 0.25f);
    // Slots follow the order of marking and close up after a removal: marks 4, 1, 7 without 1
    // become 4, 7, and the third slot goes blank.
    for (size_t slot = 0; slot < _slots.size(); ++slot) {
        _slots[slot]->sprite = slot < _marked.size() ? _candidates[_marked[slot]]->info().icon() : nullptr;
    }
    _marketButton->SetActive(_candidates.size() < ITEMS_PER_CRAFT);
    if (_candidates.size() < ITEMS_PER_CRAFT) {
        _textHint->Format("Нужно собрать ещё {}", ITEMS_PER_CRAFT - _candidates.size());
    } else {
        _textHint->SetText(isReady ? "Отмеченные исчезнут навсегда" : "Отметь десять карточек");
    }
}

// Compares pointers, not names. If one object is marked in three cells, the inventory must still
// list that object at least three times. This catches items that left the inventory after the
// snapshot was taken.
bool UI_MenuCraft::OwnsMarkedItems() const {
    return std::ranges::all_of(_marked, [this](size_t index) {
        const ItemPtr& item = _candidates[index];
        const auto copies = std::ranges::count(_marked, item, [this](size_t other) { return _candidates[other]; });
        return std::ranges::count(_inventory->GetAllItems(), item) >= copies;
    });
}

void UI_MenuCraft::ClickOnButtonSelect() {
    if (!IsFull() || !OwnsMarkedItems()) return RefreshFilter(_typeRare);
    const TypeRare next = NextRarity(_typeRare);
    const ItemInfo* drawn = RandomChoice(GetRandom(), _catalog->GetAllItemsByRare(next));
    if (!drawn) return Log::Warning("Нет предметов для крафта редкости: {}", NameOf(next));

    const ItemPtr prize = std::make_shared<Item>(*drawn);
    // The prize goes in before anything is taken, so a refused prize costs the player nothing.
    if (!_inventory->TryAddItem(this, prize)) return;
    for (const size_t index : _marked) _inventory->RemoveItem(this, _candidates[index], 1);
    UiKit::PlaySound(GetWorld(), "craft");
    _popup->RefreshUIitem(prize);
    _popup->OpenMenu();
    _tasks->CheckTaskCompletion(TaskType::Crafting, next, 1);
    RefreshFilter(_typeRare);
}

void UI_ItemSelect::Refresh(size_t index, const IItem& item, bool isSelect, const GameCaseDataConfig& catalog) {
    _index = index;
    _card.Show(item.info(), catalog);
    _selectedObject->SetActive(isSelect);
}

// Unmarking works even with ten cards marked; only a further mark is denied.
void UI_ItemSelect::ClikItem() {
    const bool isSelect = _selectedObject->IsActiveSelf();
    if (!isSelect && _menuCraft->IsFull()) return UiKit::PlaySound(GetWorld(), "deny");
    UiKit::PlaySound(GetWorld(), "click");
    _selectedObject->SetActive(!isSelect);
    isSelect ? _menuCraft->DeselectItem(_index) : _menuCraft->SelectItem(_index);
}

}
