#pragma once

#include "engine/scene/world.h"
#include "game/app/ui/ui_kit.h"
#include "game/menu/navigation/switcher_manager.h"

namespace Orvandel {

// A page's value is its index in the switcher.
enum class MenuPage {
    Home,
    Games,
    Inventory,
    Shop,
    Market,
    Wheel,
    BattlePass,
    BotSelection,
    Missions,
    Settings,
    Craft,
    Profile,
    Avatars,
    Count
};

struct PageParts {
    Widget root;    // inactive until the page is switched to
    Widget header;  // a row: the title and a spacer, so whatever is added stands on the right
    TextWidget title;
    Widget body;  // the rest of the page, without a layout
};

// What every screen of the menu is built into.
struct MenuFrame {
    // Stays active through a match, when all else is closed: the place for whatever must keep listening.
    Engine::Object& root;
    SwitcherManager& switcher;

    // The two ends of the top bar; both are rows.
    Widget profileSlot;
    Widget balanceSlot;

    // Full-screen layers over the pages, from back to front.
    Widget screens;  // opening screens
    Widget panels;   // won-item panels
    Widget dialogs;
    Widget popups;  // the context menu and the toast

    Widget Page(MenuPage page) const;
    // Gives the page its header. Call it once for a page.
    PageParts TitledPage(MenuPage page, std::string_view title) const;
    // A page's tab in the side bar: a row, to which a badge may be added.
    Widget Tab(MenuPage page) const;
    // An action for a button, that switches to the page.
    std::function<void()> Opener(MenuPage page) const;
    // Puts a back arrow before the title.
    ButtonWidget AddBackButton(const PageParts& parts, MenuPage destination) const;

    // A service of the application, for a builder that needs content: `frame.Resolve<GameContent>()`.
    template <class T>
    T& Resolve() const {
        return root.GetScene().GetContainer().Resolve<T>();
    }
};

// The side bar, the top bar, the empty pages and the layers.
MenuFrame BuildMenuFrame(Engine::Scene& scene);

}
