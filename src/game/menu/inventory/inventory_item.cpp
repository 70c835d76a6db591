/*
 * Shows one item as a card and answers clicks according to the cell's use, which is fixed when it
 * is built. A cell can be given another item at any time through Refresh(ItemPtr), so nothing
 * about the previous item may linger in it. For owned items a click opens the menu that fits the
 * item, and the first click also clears the new mark and tells the listeners.
 */
#include "game/menu/inventory/inventory_item.h"

#include "engine/scene/scene.h"
#include "game/menu/context_menu/context_menu.h"

namespace Orvandel {

using namespace Engine;

UI_InventoryItem& UI_InventoryItem::Build(Widget parent, std::string name, Use use) {
    const ItemCard card =
        BuildItemCard(parent, std::move(name), use == Use::Preview ? ItemCard::Style::Mini : ItemCard::Style::Full);
    const Widget root = card.Root();
    auto& cell = root.Add<UI_InventoryItem>();
    cell._card = card;
    cell._use = use;
    cell._catalog = &parent->GetScene().GetContainer().Resolve<GameCaseDataConfig>();
    if (use != Use::Display) cell.face = card.face;
    // The marks below exist only in owned cells. In the other uses their pointers stay null, which
    // is why the methods check the use before touching them.
    if (use != Use::Owned) return cell;

    const Widget marks = UiKit::Column(root, 8).Across(Align::Start).At(Anchor::TOP_LEFT, 14, -14);
    cell._isNew = &UiKit::Badge(marks, "NEW", Theme::GOOD).GetObject();
    cell._isEquippedObj = &UiKit::Badge(marks, "Применён", Theme::ACTION).GetObject();
    cell._boostMark = UiKit::Icon(root, "boost", 32).At(Anchor::BOTTOM_RIGHT, -18, 20);
    return cell;
}

void UI_InventoryItem::Refresh(ItemPtr item) {
    // Compared before the item is replaced. A redraw with the same item keeps the cell lit, while
    // a cell reused for another item loses the light that belonged to the old one.
    _hasContextMenu = _hasContextMenu && item == _item;
    _item = std::move(item);
    _card.Show(_item->info(), *_catalog);
    if (_use != Use::Owned) return;
    _isNew->SetActive(_item->state().isNew);
    _isEquippedObj->SetActive(_item->state().isEquipped);
    _boostMark->GetObject().SetActive(_item->info().HasBoost());
    _boostMark->color = _item->state().isEquipped ? Theme::ACTION : Theme::TEXT;
}

void UI_InventoryItem::InspectItem() {
    UI_ContextMenu::instance->InspectItem(_item, false);
}

void UI_InventoryItem::Refresh(const UiPlacement& placement, float seconds) {
    Button::Refresh(placement, seconds);
    if (_use != Use::Owned) return;
    // Once the menu is seen closed the flag drops and stays down until the next click, even if a
    // menu opens for another cell.
    _hasContextMenu = _hasContextMenu && UI_ContextMenu::instance->IsOpen();
    _card.SetLit(_hasContextMenu);
}

void UI_InventoryItem::OnPointerClick(const PointerData& pointer) {
    if (_use == Use::Display || !IsInteractable()) return;
    UiKit::PlaySound(GetWorld(), "click");
    if (_use == Use::Preview) return InspectItem();

    OpenContextMenu(pointer.position);
    if (!_item->state().isNew) return;
    // Cleared before the event is raised, because listeners redraw and recount from the item's
    // state. The check above makes later clicks on the same item raise nothing.
    _item->SetIsNew(false);
    NewMarkCleared.Raise();
}

// Cases and boxes each have their own menu; every other rarity counts as a character.
void UI_InventoryItem::OpenContextMenu(Vec2 position) {
    UI_ContextMenu& menu = *UI_ContextMenu::instance;
    switch (_item->info().typeRare()) {
        case TypeRare::cas: menu.ContextMenuItemCase(_item, position); break;
        case TypeRare::box: menu.ContextMenuItemBox(_item, position); break;
        default: menu.ContextMenuItem(_item, position, true);
    }
    _hasContextMenu = true;
}

}
