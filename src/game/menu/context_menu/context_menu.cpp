/*
 * Runs the one popup menu used for items, cases and boxes. Each entry method hides the popup,
 * offers the buttons that apply, each with its action, and finally calls ShowAt to place it. A
 * click takes the action out of its entry, closes the menu and then runs it; a press outside or a
 * turn of the wheel closes it without running anything. Build creates the widgets, and Construct
 * must add the catalog and the inventory before use.
 */
#include "game/menu/context_menu/context_menu.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_system.h"
#include "game/data/inventory/inventory_manager.h"
#include "game/menu/frame/menu_frame.h"
#include "game/menu/prize/win_item.h"
#include "game/menu/shop/case_scene.h"
#include "game/menu/trade/buy_dialog.h"
#include "game/menu/trade/sell_dialog.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr float WIDTH = 288;
constexpr float POP_SECONDS = 0.1f;

}

void UI_ContextMenu::Construct(GameCaseDataConfig& catalog, InventoryManager& inventory) {
    _catalog = &catalog;
    _inventory = &inventory;
    // The first menu constructed stays the shared instance; later ones do not replace it.
    if (!instance) instance = this;
}

void UI_ContextMenu::ContextMenuItem(ItemPtr item, Vec2 pos, bool showBuyButton) {
    // Offer only switches buttons on, so the ones from the previous target have to be cleared
    // first.
    Hide();
    const TypeRare rarity = item->info().typeRare();
    const size_t count = _inventory->GetAllItems().size();
    Log::Info("{}", count);
    // The sell entry is left out when the inventory holds exactly one item, so the last one cannot
    // be sold from here.
    if (count != 1) Offer(_sell, [item] { UI_Sell::instance->OpenMenu(item); });
    Offer(_inspect, [this, item, showBuyButton] { InspectItem(item, showBuyButton); });
    // Depends on the order of the TypeRare values: arcane and anything after it get no craft
    // entry. CraftItem repeats the test.
    if (rarity < TypeRare::arcane) Offer(_craft, [this, rarity] { CraftItem(rarity); });
    if (item->info().HasBoost() && !item->state().isEquipped) {
        Offer(_apply, [this, item] { _inventory->TryEquippedItem(this, item); });
    }
    ShowAt(pos);
}

void UI_ContextMenu::OfferOpening(Object& screens, ItemPtr item, Vec2 pos) {
    Hide();
    Offer(_openCase, [this, &screens, item] { ShowScreen(screens, item->itemCase()->idChildScene(), item); });
    ShowAt(pos);
}

void UI_ContextMenu::ContextMenuCase(const ICaseInfo& caseInfo, Vec2 pos) {
    Hide();
    // Captures a reference, unlike the item entries, which hold a share of their item. The info
    // must therefore live for as long as the menu may be clicked.
    Offer(_buy, [&caseInfo] { UI_Buy::instance->OpenMenu(&caseInfo); });
    // The null item marks a mere look inside; OfferOpening passes the owned item instead.
    Offer(_inspectContainer, [this, &caseInfo] { ShowScreen(*scenesCases, caseInfo.idChildScene(), nullptr); });
    ShowAt(pos);
}

void UI_ContextMenu::ContextMenuBoxes(const IBoxInfo& boxInfo, Vec2 pos) {
    Hide();
    Offer(_buy, [&boxInfo] { UI_Buy::instance->OpenMenu(&boxInfo); });
    Offer(_inspectContainer, [this, &boxInfo] { ShowScreen(*scenesBoxes, boxInfo.idChildScene(), nullptr); });
    ShowAt(pos);
}

void UI_ContextMenu::InspectItem(ItemPtr item, bool showBuyButton) {
    const int idCase = item->info().idCase();
    // Boxes are searched first, and an id that matches none is looked up among the cases.
    if (const BoxData* box = _catalog->FindBoxId(idCase)) {
        _winMenu->Refresh(std::move(item), box);
    } else {
        _winMenu->Refresh(std::move(item), _catalog->FindCaseId(idCase), nullptr);
    }
    _winMenu->EnebleSellButton(showBuyButton);
    Hide();
}

void UI_ContextMenu::CraftItem(TypeRare typeRare) {
    if (typeRare >= TypeRare::arcane) return;
    // The rarity is announced before the craft page is switched to, so that listeners have it by
    // the time the page appears.
    CraftRequested.Raise(typeRare);
    _switcher->SwitchScene(static_cast<int>(MenuPage::Craft));
}

void UI_ContextMenu::ShowScreen(Object& screens, int idChildScene, ItemPtr owned) {
    // The id comes from the item data and is used as an index. With 3 children, 0 to 2 pass, while
    // 3 or -1 logs an error and opens nothing. The check for negatives must come before the cast
    // to size_t, which would turn -1 into a huge number.
    if (idChildScene < 0 || idChildScene >= std::ssize(screens.Children())) {
        return Log::Error("[Menu] {} has no opening screen number {}.", screens.Name(), idChildScene);
    }
    auto& screen = screens.Children()[static_cast<size_t>(idChildScene)]->Require<UI_CaseScene>();
    SwitcherManager::ShowObj(*screen.canvasGroup, screen.GetObject(), UI_CaseScene::FADE_SECONDS, false);
    screen.RefreshState(owned != nullptr);
    // The null test above has to come first, because the move empties the pointer.
    if (owned) screen.SettInfoItem(std::move(owned));
}

void UI_ContextMenu::Offer(Entry& entry, std::function<void()> action) {
    entry.action = std::move(action);
    entry.button->GetObject().SetActive(true);
}

// Hangs below and to the right of the tap, and swings to the other side of it where the screen would end.
void UI_ContextMenu::ShowAt(Vec2 pos) {
    _popup->GetObject().SetActive(true);
    // Fits the popup to the buttons just offered before its size is read, since their number
    // differs from one target to the next.
    _popup->Fit();
    const UiSystem& ui = GetWorld().Get<UiSystem>();
    // Converts the size from layout units to screen pixels, the unit in which the tap and the
    // screen edge are compared.
    const Vec2 pixels = _popup->Size() * ui.ScaleFactor();
    // On a screen 1920 wide at scale 1, a tap at x = 1700 would end at 1700 + 288 = 1988, so the
    // pivot becomes 1 and the popup extends to the left. Vertically, a popup 300 high tapped at y
    // = 200 would reach -100, so it opens upwards.
    _popup->pivot = {pos.x + pixels.x > ui.ScreenSize().x ? 1 : 0, pos.y - pixels.y < 0 ? 0 : 1};
    _popup->SetScreenPosition(pos);
    _shownFrame = GetClock().Frame();

    Object& popup = _popup->GetObject();
    // Stops the animation of an earlier showing, which could otherwise still change the scale that
    // is set next.
    GetTweens().Kill(popup);
    popup.SetLocalScale({0.85f, 0.85f, 1});
    GetTweens().Scale(popup, Vec3(1), POP_SECONDS);
}

void UI_ContextMenu::OffAllButtons() {
    // A new entry must be added to this list, or it would stay visible with its old action for the
    // next target.
    for (Entry* entry : {&_openCase, &_buy, &_inspectContainer, &_inspect, &_apply, &_craft, &_sell}) {
        entry->action = nullptr;
        entry->button->GetObject().SetActive(false);
    }
}

void UI_ContextMenu::Hide() {
    OffAllButtons();
    _popup->GetObject().SetActive(false);
}

void UI_ContextMenu::OnLateUpdate() {
    // Skips the frame in which the menu was shown, so the press that opened it does not close it
    // at once.
    if (!IsOpen() || _shownFrame == GetClock().Frame()) return;
    const Input& input = GetWorld().Get<Input>();
    const bool isPressedOutside = std::ranges::any_of(input.Events(), [this](const InputEvent& event) {
        const auto* pointer = std::get_if<PointerEvent>(&event);
        // Presses inside the popup are left to its buttons. Closing on them here would clear the
        // action before the click could run it.
        return pointer && pointer->phase == PointerEvent::Phase::Down &&
               !_popup->ContainsScreenPoint(pointer->position);
    });
    if (isPressedOutside || input.Wheel() != 0) Hide();
}

UI_ContextMenu& UI_ContextMenu::Build(const MenuFrame& frame) {
    const Widget host = frame.popups.Child("ContextMenu").Fill();
    auto& menu = host.Add<UI_ContextMenu>();
    menu._switcher = &frame.switcher;
    // The inspection panel is built along with the menu, under the frame's panels, and InspectItem
    // reuses it for all items.
    menu._winMenu = &WinItem::Build(frame.panels);

    const Widget popup = host.Child("Popup").Width(WIDTH).FitHeight().Column(10, 12).Hidden();
    menu._popup = popup;
    UiKit::Shadow(popup);
    UiKit::Panel(popup).Tint(Theme::RAISED).Border(Theme::BUTTON).Fill().Floating();
    const auto bind = [&menu](Entry& entry, ButtonWidget button) {
        entry.button = button.OnClick([&menu, &entry] {
            // The action is moved into a local first, because Hide clears the entries. Hiding
            // before the call also means that an action which opens the menu again is not undone
            // afterwards.
            const std::function<void()> action = std::move(entry.action);
            menu.Hide();
            action();
        });
    };
    bind(menu._openCase, UiKit::PrimaryButton(popup, "Открыть"));
    bind(menu._buy, UiKit::PrimaryButton(popup, "Купить"));
    bind(menu._inspectContainer, UiKit::Button(popup, "Осмотреть"));
    bind(menu._inspect, UiKit::PrimaryButton(popup, "Осмотреть"));
    bind(menu._apply, UiKit::Button(popup, "Применить"));
    bind(menu._craft, UiKit::Button(popup, "Крафт").Named("CraftAction"));
    bind(menu._sell, UiKit::Button(popup, "Продать"));
    return menu;
}

}
