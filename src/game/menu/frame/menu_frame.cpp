/*
 * Builds the skeleton of the menu: side bar, top bar, hidden pages and the full-screen layers
 * above them. Two tables drive it, and AddPage turns each row into a switcher record stored at the
 * page's enum value. Page, Tab and Opener later find everything through those records, so they
 * work only for pages already added. Screens are then built into the returned frame, which refers
 * to the root and switcher instead of owning them.
 */
#include "game/menu/frame/menu_frame.h"

#include "game/app/loading/persistent_menu.h"
#include "game/menu/navigation/desktop_scroll_speed.h"
#include "game/menu/navigation/dont_destroy.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr float SIDEBAR_WIDTH = 320;
constexpr float LOGO_HEIGHT = 144;
constexpr float TAB_HEIGHT = 80;
constexpr float TOP_BAR_HEIGHT = 144;
constexpr float HEADER_HEIGHT = 88;
constexpr float PAGE_FADE_SECONDS = 0.1f;

struct TabInfo {
    MenuPage page;
    const char* name;
    const char* icon;
    const char* caption;
};

// The order here is the order of the tabs on screen and may differ from the enum, since records
// are placed by page value. Each MenuPage before Count needs a row in this table or in
// INNER_PAGES; otherwise its record is never filled in and Page has no object to return.
constexpr TabInfo TABS[] = {
    {MenuPage::Home, "Home", "home", "Главная"},
    {MenuPage::Games, "Games", "games", "Игры"},
    {MenuPage::Inventory, "Inventory", "inventory", "Инвентарь"},
    {MenuPage::Shop, "Shop", "shop", "Магазин"},
    {MenuPage::Market, "Market", "market", "Маркет"},
    {MenuPage::Wheel, "Wheel", "wheel", "Колесо"},
    {MenuPage::BattlePass, "BattlePass", "pass", "Батл-пасс"},
    {MenuPage::Missions, "Missions", "missions", "Задания"},
    {MenuPage::Settings, "Settings", "settings", "Настройки"},
};

// A page without a tab of its own keeps the tab lit from which it is reached.
struct InnerPage {
    MenuPage page;
    const char* name;
    MenuPage tab;
};

constexpr InnerPage INNER_PAGES[] = {
    {MenuPage::BotSelection, "BotSelection", MenuPage::Games},
    {MenuPage::Craft, "Craft", MenuPage::Inventory},
    {MenuPage::Profile, "Profile", MenuPage::Home},
    {MenuPage::Avatars, "Avatars", MenuPage::Home},
};

// The switcher fades the tab's face; the rest of the tab follows it.
class TabLook final : public UiComponent {
public:
    Image* face = nullptr;
    Image* bar = nullptr;
    Image* icon = nullptr;
    Text* caption = nullptr;

    // The alpha of the face serves as the progress of the fade. At 0.25 the bar is a quarter
    // opaque and the icon is a quarter of the way from MUTED to ACTION.
    void Refresh(const UiPlacement&, float) override {
        const float lit = face->color.a;
        bar->color = Theme::ACTION.WithAlpha(lit);
        icon->color = Lerp(Theme::MUTED, Theme::ACTION, lit);
        caption->color = Lerp(Theme::MUTED, Theme::TEXT, lit);
    }
};

// Gives a writable record even from a const frame, because the switcher is held by reference. The
// at() call throws if the list has not been sized or the page is Count.
infosScenes& RecordOf(const MenuFrame& frame, MenuPage page) {
    return frame.switcher.infosScenes.at(static_cast<size_t>(page));
}

// Returns the face because the switcher colours that image, and TabLook passes the fade on to the
// bar, icon and caption.
Image* BuildTab(Widget column, const TabInfo& info, const MenuFrame& frame) {
    const auto face = UiKit::Box(column, frame.switcher.defaultColor, fmt::format("{}Tab", info.name));
    face.Rounded(Theme::CORNER).Height(TAB_HEIGHT).Row(12, {22, 0, 8, 0});
    auto& look = face.Add<TabLook>();
    look.face = face;
    look.bar = UiKit::Box(face, Theme::CLEAR, "Bar").Rounded().Size(6, 44).At(Anchor::LEFT).Floating();
    look.icon = UiKit::Icon(face, info.icon);
    look.caption = UiKit::Label(face, info.caption).Flex();
    UiKit::Clickable(face, "tab").OnClick(frame.Opener(info.page));
    return face;
}

// Pages start hidden, and building them opens none: a page appears when the switcher is told to
// show it.
void AddPage(const MenuFrame& frame, Widget host, MenuPage page, std::string_view name, Image* tab) {
    const auto group = UiKit::Group(host, fmt::format("{}Page", name)).Hidden();
    RecordOf(frame, page) = {&group.GetObject(), tab, group};
}

}

Widget MenuFrame::Page(MenuPage page) const {
    return *RecordOf(*this, page).SceneMenu;
}

PageParts MenuFrame::TitledPage(MenuPage page, std::string_view title) const {
    const Widget pageRoot = Page(page);
    const Widget header = pageRoot.Child("Header").DockTop(HEADER_HEIGHT).Row(Theme::WIDE_GAP);
    const auto text = UiKit::Title(header, title);
    UiKit::Spacer(header);
    return {pageRoot, header, text, pageRoot.Child("Body").Fill({0, HEADER_HEIGHT + Theme::GAP, 0, 0})};
}

// For an inner page this is the tab it shares: Craft gives the Inventory tab.
Widget MenuFrame::Tab(MenuPage page) const {
    return RecordOf(*this, page).buttonImage->GetRect();
}

std::function<void()> MenuFrame::Opener(MenuPage page) const {
    // Captures the switcher itself, not this frame, so a button may keep the action after the
    // frame object it came from is gone.
    return [&switcher = switcher, page] { switcher.SwitchScene(static_cast<int>(page)); };
}

ButtonWidget MenuFrame::AddBackButton(const PageParts& parts, MenuPage destination) const {
    const auto button = UiKit::IconButton(parts.header, "back").Named("BackButton").OnClick(Opener(destination));
    // The header already holds the title and a spacer, so a button left at the end of the row
    // would stand on the far right.
    button.GetObject().SetSiblingIndex(0);
    return button;
}

MenuFrame BuildMenuFrame(Scene& scene) {
    Object& root = scene.CreateObject("Menu");
    root.Add<DontDestroy>();
    root.Add<UI::DesktopScrollSpeed>();
    const Widget canvas = UiKit::Canvas(root.CreateChild("MainMenu"));
    root.Add<UI_MenuCanvas>().MainMenu = canvas.GetObject();

    auto& switcher = root.Add<SwitcherManager>();
    // Must come before the first AddPage, which writes into these records by index.
    switcher.infosScenes.resize(static_cast<size_t>(MenuPage::Count));
    switcher.duration = PAGE_FADE_SECONDS;
    switcher.selectColor = Theme::RAISED;
    // The same colour as the selected one with no opacity, so a fade between them changes just the
    // alpha that TabLook reads.
    switcher.defaultColor = Theme::RAISED.WithAlpha(0);

    UiKit::Backdrop(canvas);
    const Widget safeArea = UiKit::SafeArea(canvas);
    const Widget sidebar = safeArea.Child("Sidebar").DockLeft(SIDEBAR_WIDTH);
    // Reaches past the safe area, under a notch.
    UiKit::Box(sidebar, Theme::SIDEBAR).Fill({-SIDEBAR_WIDTH, -SIDEBAR_WIDTH, 0, -SIDEBAR_WIDTH});
    UiKit::Picture(sidebar, "ui/logo").DockTop(LOGO_HEIGHT, {Theme::PADDING, 0});
    const Widget tabs = sidebar.Child("Tabs").Fill({Theme::GAP, LOGO_HEIGHT + 4, Theme::GAP, 0}).Column(8);

    const Widget main = safeArea.Child("Main").Fill({SIDEBAR_WIDTH + Theme::PAGE_MARGIN, 0, Theme::PAGE_MARGIN, 0});
    const Widget topBar = main.Child("TopBar").DockTop(TOP_BAR_HEIGHT);
    const Widget pages = main.Child("Pages").Fill({0, TOP_BAR_HEIGHT, 0, Theme::PADDING});

    // The layers are children of the canvas, not of the safe area, so they cover the whole screen.
    // Initialisers run in the order written, which stacks the later layers above the earlier ones.
    const MenuFrame frame{.root = root,
                          .switcher = switcher,
                          .profileSlot = UiKit::Row(topBar).At(Anchor::LEFT),
                          .balanceSlot = UiKit::Row(topBar, Theme::WIDE_GAP).At(Anchor::RIGHT),
                          .screens = canvas.Child("Screens").Fill(),
                          .panels = canvas.Child("Panels").Fill(),
                          .dialogs = canvas.Child("Dialogs").Fill(),
                          .popups = canvas.Child("Popups").Fill()};
    // Tabs go first: an inner page borrows the tab image from the record of its tab, which has to
    // be filled by then.
    for (const TabInfo& tab : TABS) AddPage(frame, pages, tab.page, tab.name, BuildTab(tabs, tab, frame));
    for (const InnerPage& inner : INNER_PAGES) {
        AddPage(frame, pages, inner.page, inner.name, RecordOf(frame, inner.tab).buttonImage);
    }
    return frame;
}

}
