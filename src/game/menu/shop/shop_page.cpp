/*
 * Lays out the shop page as two shelves of tiles in one scrolling column, boxes above cases, and
 * makes the parents for their opening screens. The tiles, the screens and the bootstrap component
 * all go on the frame's root, and the bootstrap is given the other two. The shelves and screen
 * parents are left empty here.
 */
#include "game/menu/shop/shop_page.h"

#include "game/menu/navigation/auto_expand_grid_layout_group.h"
#include "game/menu/shop/bootstrap_cases.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr float MIN_TILE_HEIGHT = 316;
constexpr float MAX_TILE_HEIGHT = 496;
constexpr float HEADING_HEIGHT = 48;
constexpr int TILES_IN_ROW = 4;

Object& BuildShelf(Widget body, Widget column, std::string_view title, std::string_view hint) {
    const Widget heading = UiKit::Row(column).Height(HEADING_HEIGHT);
    UiKit::Heading(heading, title);
    UiKit::Caption(heading, hint);

    const Widget shelf = column.Child("Shelf").FitHeight();
    auto& grid = shelf.Add<GridLayout>();
    grid.columns = TILES_IN_ROW;
    grid.spacing = Vec2(Theme::WIDE_GAP);
    shelf.Add<AutoExpandGridLayoutGroup>();
    // On a tall screen the tiles grow, so that two shelves still fill it.
    body->SizeChanged.Listen(grid, [body, &grid] {
        // Each shelf gets half the body, less its heading and two gaps: a body 1000 high leaves
        // 452 minus the gaps. The clamp keeps tiles from 316 to 496. `grid` refers to the
        // component, not to a local, so the handler can run after this function returns.
        const float room = body->Size().y / 2 - HEADING_HEIGHT - 2 * Theme::GAP;
        grid.cellSize.y = std::clamp(room, MIN_TILE_HEIGHT, MAX_TILE_HEIGHT);
    });
    return shelf.GetObject();
}

}

ShopParts BuildShop(const MenuFrame& frame, UI_InventoryManager& inventoryView) {
    const PageParts page = frame.TitledPage(MenuPage::Shop, "Магазин");
    const Widget column = UiKit::ScrollColumn(page.body).content;

    auto& tiles = frame.root.Add<UI_VisualityCase>();
    tiles.containerBox = &BuildShelf(page.body, column, "Боксы", "за серебро, которое дают за матчи");
    tiles.containerCases = &BuildShelf(page.body, column, "Кейсы", "за золото: внутри самые редкие некстботы");

    auto& screens = frame.root.Add<UI_VisualitySceneCase>();
    // Cases and boxes need separate parents, because a screen is found by its index among the
    // children. Anything else added to either parent would shift those indices.
    screens.containerScenesCase = &frame.screens.Child("CaseScreens").Fill().GetObject();
    screens.containerScenesBox = &frame.screens.Child("BoxScreens").Fill().GetObject();
    screens.inventoryView = &inventoryView;

    auto& bootstrap = frame.root.Add<BootstrapCases>();
    bootstrap.visualityCase = &tiles;
    bootstrap.visualitySceneCase = &screens;
    return {page.header, *screens.containerScenesCase, *screens.containerScenesBox};
}

}
