#include "game/menu/shop/shop_page.h"

#include "game/data/catalog/game_case_data_config.h"
#include "game/menu/context_menu/context_menu.h"
#include "game/menu/shop/case_scene.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr float MIN_TILE_HEIGHT = 316;
constexpr float MAX_TILE_HEIGHT = 460;
constexpr float HEADING_HEIGHT = 48;
constexpr size_t TILES_IN_ROW = 4;

// A shop tile. Exactly one of its two containers is set.
class UI_Case final : public Button {
public:
    const ICaseInfo* caseInfo = nullptr;
    const IBoxInfo* boxInfo = nullptr;

    void OnPointerClick(const PointerData& pointer) override {
        if (!IsInteractable()) return;
        UiKit::PlaySound(GetWorld(), "click");
        UI_ContextMenu& menu = *UI_ContextMenu::instance;
        caseInfo ? menu.ContextMenuCase(*caseInfo, pointer.position)
                 : menu.ContextMenuBoxes(*boxInfo, pointer.position);
    }
};

UI_Case& BuildTile(Widget row, const LootContainerConfig& container, Currency currency) {
    const bool isCase = currency == Currency::Gold;
    const auto face = UiKit::Picture(row, container.fon()).Named("ShopTile").Cropped().Height(MIN_TILE_HEIGHT).Flex();
    face.Rounded(Theme::PANEL_CORNER).Border(Theme::BUTTON);
    UiKit::Picture(face, container.icon()).Fill({8, 8, 8, 96});

    const auto plate = UiKit::Box(face, Theme::GROUND.WithAlpha(0.85f)).DockBottom(92, {8, 0, 8, 8});
    plate.Rounded(Theme::CORNER - 2).Column(0, {8, 6});
    UiKit::Label(plate, container.title() + (isCase ? " Case" : " Box")).Centered().Flex();
    UiKit::Price(plate, currency, std::to_string(container.cost())).Tint(isCase ? Theme::GOLD : Theme::SILVER);

    auto& tile = face.Add<UI_Case>();
    tile.face = UiKit::Box(face, Theme::CLEAR, "Highlight").Rounded(Theme::PANEL_CORNER).Fill();
    return tile;
}

// Hands out the row for each next tile of a section.
class Shelf {
public:
    Shelf(Widget column, std::string_view title, std::string_view hint) : _column(column), _row(column) {
        const Widget heading = UiKit::Row(column).Height(HEADING_HEIGHT);
        UiKit::Heading(heading, title);
        UiKit::Caption(heading, hint);
    }

    Widget NextPlace() {
        if (_tiles++ % TILES_IN_ROW == 0) _row = UiKit::Row(_column, Theme::WIDE_GAP);
        return _row;
    }

private:
    Widget _column;
    Widget _row;
    size_t _tiles = 0;
};

}

ShopParts BuildShop(const MenuFrame& frame, UI_InventoryManager& inventoryView) {
    const auto& catalog = frame.Resolve<GameCaseDataConfig>();
    const PageParts page = frame.TitledPage(MenuPage::Shop, "Магазин");
    const Widget column = UiKit::ScrollColumn(page.body).content;
    const Widget scenesCases = frame.screens.Child("CaseScreens").Fill();
    const Widget scenesBoxes = frame.screens.Child("BoxScreens").Fill();

    Shelf boxes(column, "Боксы", "за серебро, которое дают за матчи");
    for (const BoxData* box : catalog.boxesDatas) {
        UI_CaseScene::Build(scenesBoxes, *box, inventoryView);
        BuildTile(boxes.NextPlace(), *box, Currency::Silver).boxInfo = box;
    }
    Shelf cases(column, "Кейсы", "за золото: внутри самые редкие некстботы");
    for (const CasesData* info : catalog.casesDatas) {
        UI_CaseScene::Build(scenesCases, *info, inventoryView);
        BuildTile(cases.NextPlace(), *info, Currency::Gold).caseInfo = info;
    }

    // On a tall screen the tiles grow, so that two shelves still fill it.
    page.body->SizeChanged.Listen(*column, [body = page.body, column] {
        const float room = body->Size().y / 2 - HEADING_HEIGHT - 2 * Theme::GAP;
        for (UI_Case* tile : column.GetObject().GetAllInChildren<UI_Case>()) {
            tile->GetRect().sizeDelta.y = std::clamp(room, MIN_TILE_HEIGHT, MAX_TILE_HEIGHT);
        }
    });
    return {page.header, scenesCases.GetObject(), scenesBoxes.GetObject()};
}

}
