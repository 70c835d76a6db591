/*
 * Lays out the market page and connects its search field and sort buttons to the list of offers.
 * Typing and sorting both go through UI_SortMarket to UI_MarketVisualisation, which fades the
 * group holding the offers while it changes them. No offers are made here: the container stays
 * empty until InitializeMarketRoutine runs, and that needs the catalog and the container set
 * below.
 */
#include "game/menu/frame/menu_frame.h"
#include "game/menu/market/market_view.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr float FADE_SECONDS = 0.15f;  // short enough to keep up with typing
constexpr size_t SEARCH_LIMIT = 40;

// One flag picks the caption, the object's name and the sort key, so the button cannot say one
// thing and sort by another.
UI_ButtonSortTwoState& BuildSortButton(Widget parent, UI_SortMarket& sortMarket, bool byRarity) {
    const auto button =
        UiKit::Button(parent, byRarity ? "Редкость" : "Цена").Named(byRarity ? "SortByRarity" : "SortByPrice");
    auto& sort = button.Add<UI_ButtonSortTwoState>();
    sort.SortPoRare = byRarity;
    sort.sortMarket = &sortMarket;
    sort.imageButton = button->face;
    sort.StrelochkaSort = UiKit::Icon(button, "arrow-down", 28).Tint(Theme::MUTED);
    button.OnClick(sort, &UI_ButtonSortTwoState::Sort);
    return sort;
}

}

// Builds an empty cell; the card and the price are filled by Refresh, which must come before the
// first click, since the click passes the item on. The catalog is kept by address and has to
// outlive the cell.
UI_ItemMarket& UI_ItemMarket::Build(Widget parent, const GameCaseDataConfig& catalog) {
    const ItemCard card = BuildItemCard(parent, "MarketCell");
    const auto tag = UiKit::Box(card.Root(), Theme::GROUND.WithAlpha(0.85f), "PriceTag").Rounded();
    tag.Height(48).FitWidth().Row(8, {8, 0, 16, 0}).At(Anchor::TOP_LEFT, 12, -12);
    UiKit::Icon(tag, "gold", 32);

    auto& cell = card.Root().Add<UI_ItemMarket>();
    cell._catalog = &catalog;
    cell._card = card;
    cell._textPrice = UiKit::Number(tag).FontSize(Theme::BODY.size);
    UiKit::Clickable(card.Root()).OnClick(cell, &UI_ItemMarket::OnClick);
    return cell;
}

UI_MarketVisualisation& BuildMarketPage(const MenuFrame& frame) {
    const PageParts page = frame.TitledPage(MenuPage::Market, "Маркет");
    auto& market = page.root.Add<UI_MarketVisualisation>();
    market.gameCaseDataConfig = &frame.Resolve<GameCaseDataConfig>();
    market.DuractionFadeContainer = FADE_SECONDS;

    const auto search = UiKit::InputField(page.header, "Поиск по имени", "search").Named("MarketSearch");
    search->characterLimit = SEARCH_LIMIT;
    auto& sortMarket = page.header.Add<UI_SortMarket>();
    sortMarket.marketVisualisation = &market;
    sortMarket.searchField = search;
    // Runs on every edit, so quick typing sends many searches; those that arrive during one fade
    // are applied together.
    search->Changed.Listen(sortMarket, [&sortMarket](const std::string&) { sortMarket.SearchItem(); });
    const std::vector sorts{&BuildSortButton(page.header, sortMarket, true),
                            &BuildSortButton(page.header, sortMarket, false)};
    // Done after both buttons exist, because each needs the full list, itself included, to reset
    // the other when it is pressed.
    for (UI_ButtonSortTwoState* sort : sorts) sort->buttonSortTwoStates = sorts;

    // Holds both the offers and the empty message, so fading this one group hides either of them
    // while they are swapped.
    const auto list = UiKit::Group(page.body, "Offers");
    const auto grid = UiKit::ScrollGrid(list, ItemCard::FULL_SIZE);
    market.canvasGroupContainer = list;
    market.scroll = grid.root;
    market.ContainerMarket = &grid.content.GetObject();
    // Hidden at first, since an unfilled market is not a failed search; from then on SearchItem
    // decides whether it shows.
    market.emptyState =
        &UiKit::EmptyState(list, "search", "Никого не нашлось", "Проверь имя или введи только его часть.")
             .Hidden()
             .GetObject();
    return market;
}

}
