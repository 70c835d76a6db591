/*
 * Draws one shop tile and opens a context menu when it is clicked. `Build` makes the widgets
 * without any content, then one of the two refresh methods fills them and stores the pointer that
 * later tells the click which menu to open.
 */
#include "game/menu/shop/shop_tile.h"

#include "engine/core/log.h"
#include "game/menu/context_menu/context_menu.h"

namespace Orvandel {

using namespace Engine;

void UI_Case::RefreshCase(const ICaseInfo& info, const Object& sceneCase) {
    // Only the address is kept, so the info must outlive the tile.
    _caseInfo = &info;
    Show(info, "Case", sceneCase);
}

void UI_Case::RefreshBox(const IBoxInfo& info, const Object& sceneCase) {
    _boxInfo = &info;
    Show(info, "Box", sceneCase);
}

void UI_Case::Show(const LootContainerConfig& container, std::string_view kind, const Object& sceneCase) {
    _fon->sprite = container.fon();
    _imageIcon->sprite = container.icon();
    _textTitle->Format("{} {}", container.title(), kind);
    _textCost->Format("{}", container.cost());
    Log::Info("{}{}", GetObject().Name(), sceneCase.Name());
}

void UI_Case::OnPointerClick(const PointerData& pointer) {
    // Returns before the sound, so a disabled tile stays silent.
    if (!IsInteractable()) return;
    UiKit::PlaySound(GetWorld(), "click");
    UI_ContextMenu& menu = *UI_ContextMenu::instance;
    // The case pointer decides, and without it the box pointer is dereferenced unchecked, so a
    // tile must be filled before it can be clicked.
    _caseInfo ? menu.ContextMenuCase(*_caseInfo, pointer.position) : menu.ContextMenuBoxes(*_boxInfo, pointer.position);
}

// The currency is fixed here for the tile's lifetime; a refresh changes just the number.
UI_Case& UI_Case::Build(Widget parent, Currency currency) {
    const auto fon = UiKit::Picture(parent).Named("ShopTile").Cropped();
    auto& tile = fon.Add<UI_Case>();
    tile._fon = fon.Rounded(Theme::PANEL_CORNER).Border(Theme::BUTTON);
    tile._imageIcon = UiKit::Picture(fon).Fill({8, 8, 8, 96});

    const auto plate = UiKit::Box(fon, Theme::GROUND.WithAlpha(0.85f)).DockBottom(92, {8, 0, 8, 8});
    plate.Rounded(Theme::CORNER - 2).Column(0, {8, 6});
    tile._textTitle = UiKit::Label(plate).Centered().Flex();
    tile._textCost = UiKit::Price(plate, currency).Tint(currency == Currency::Gold ? Theme::GOLD : Theme::SILVER);
    tile.face = UiKit::Box(fon, Theme::CLEAR, "Highlight").Rounded(Theme::PANEL_CORNER).Fill();
    return tile;
}

}
