/*
 * Builds the home page: a banner with one piece of advice, and two empty columns handed back for
 * the caller to fill. Inventory events only mark the banner as stale, and its next Refresh looks
 * at the best item and sets the picture, the texts and the page its button opens. BuildBanner has
 * to fill the banner's public pointers before that first Refresh.
 */
#include "game/menu/home/home_page.h"

#include "game/data/catalog/game_case_data_config.h"
#include "game/data/inventory/inventory_manager.h"
#include "game/menu/games/selectable_bots.h"
#include "game/menu/navigation/anim_object.h"
#include "game/menu/prize/celebration.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr float SIDE_WIDTH = 500;
constexpr float CAPTIONS_HEIGHT = 290;
constexpr float HERO_SIZE = 400;
constexpr float BOB_HEIGHT = 10;
constexpr double BOB_RADIANS_PER_SECOND = 2;

class HomeBanner final : public UiComponent {
public:
    const GameCaseDataConfig* catalog = nullptr;
    SwitcherManager* switcher = nullptr;
    Image* fon = nullptr;
    Image* rays = nullptr;
    Image* hero = nullptr;
    Text* title = nullptr;
    Text* hint = nullptr;
    Text* action = nullptr;

    void Construct(InventoryManager& inventory) {
        _inventory = &inventory;
        // The handlers only set a flag, so a burst of changes between two frames costs one sort
        // instead of one per item.
        inventory.OnInventoryStateChangedEvent.Listen(*this, [this](Sender) { _isStale = true; });
        inventory.ItemLoadEvent.Listen(*this, [this](Sender, const ItemPtr&, int) { _isStale = true; });
    }

    void Follow() { switcher->SwitchScene(static_cast<int>(_destination)); }

    void Refresh(const UiPlacement&, float) override {
        // The flag is cleared before the advice is chosen, so a change reported during the choice
        // is kept for the next Refresh.
        if (std::exchange(_isStale, false)) ChooseAdvice();
        // Swings between -10 and 10 around the resting place; at 2 radians per second one full
        // swing takes about 3.14 seconds. Unscaled time keeps it independent of the game's time
        // scale.
        hero->GetRect().anchoredPosition.y =
            BOB_HEIGHT * static_cast<float>(std::sin(GetClock().UnscaledNow() * BOB_RADIANS_PER_SECOND));
    }

private:
    // Only the top item decides. One box among twenty characters gives the advice to open the box;
    // the advice to play appears once no case or box is left.
    void ChooseAdvice() {
        // Cases and boxes rank above every character.
        const ItemList ranked = _inventory->SortItems();
        if (ranked.empty()) {
            // The first box is the example for an empty inventory and the fallback in Show, so the
            // catalog needs at least one box.
            const BoxData& box = *catalog->boxesDatas.front();
            Show(box.icon(), box.id(), Theme::GOLD);
            return Advise("Начни с бокса", "В каждом сидит некстбот, который мечтает тебя догнать.", "В магазин",
                          MenuPage::Shop);
        }
        const IItemInfo& best = ranked.front()->info();
        if (UI::GamesMenu::SelectableBots::IsBot(ranked.front())) {
            // A character is shown against the background of the container it comes from, so its
            // case id is passed; a case or box passes its own id.
            Show(best.icon(), best.idCase(), catalog->ColorOf(best.typeRare()));
            return Advise("Пора бежать!", best.title() + " уже ждёт тебя за углом.", "Играть", MenuPage::Games);
        }
        Show(best.icon(), best.id(), Theme::GOLD);
        Advise(best.typeRare() == TypeRare::box ? "Тебя ждёт бокс!" : "Тебя ждёт кейс!",
               "Внутри кто-то шевелится. Открой его в инвентаре.", "В инвентарь", MenuPage::Inventory);
    }

    // Cases are searched before boxes, so an id present in both gives the case. An id found in
    // neither gets the background of the first box.
    void Show(const Sprite* picture, int containerId, Color light) {
        const LootContainerConfig* container = catalog->FindCaseId(containerId);
        if (!container) container = catalog->FindBoxId(containerId);
        fon->sprite = (container ? container : catalog->boxesDatas.front())->fon();
        hero->sprite = picture;
        rays->color = light.WithAlpha(0.5f);
    }

    // The destination is set together with the caption, so the button cannot promise one page and
    // open another.
    void Advise(std::string_view heading, std::string_view reason, std::string_view caption, MenuPage destination) {
        title->SetText(heading);
        hint->SetText(reason);
        action->SetText(caption);
        _destination = destination;
    }

    InventoryManager* _inventory = nullptr;
    MenuPage _destination = MenuPage::Shop;
    // Starts true so that the first Refresh gives advice even if no inventory event ever arrives.
    bool _isStale = true;
};

void BuildBanner(Widget parent, const MenuFrame& frame) {
    const auto face = UiKit::Picture(parent).Named("Banner").Cropped().Flex().Clipped();
    face.Rounded(Theme::PANEL_CORNER).Border(Theme::OUTLINE)->bottomTint = Theme::MUTED;
    auto& banner = face.Add<HomeBanner>();
    banner.catalog = &frame.Resolve<GameCaseDataConfig>();
    banner.switcher = &frame.switcher;
    banner.fon = face;

    // Leaves the height of the captions free at the bottom, so the picture and the texts do not
    // share space.
    const Widget stage = face.Child("Stage").Fill({0, Theme::WIDE_GAP, 0, CAPTIONS_HEIGHT});
    // Twice the size of the hero, 800 against 400, so that the rays reach out from behind it.
    banner.rays = BuildRays(stage, 2 * HERO_SIZE);
    banner.hero = UiKit::Picture(stage).Size(HERO_SIZE);
    stage.Add<AnimObject>();

    const Widget captions = face.Child("Captions").DockBottom(CAPTIONS_HEIGHT, {Theme::PADDING, 0});
    captions.Column(8).Across(Align::Center);
    banner.title = UiKit::Display(captions).FontSize(72).Outlined();
    banner.hint = UiKit::Label(captions).Outlined().Height(56).TopAligned();
    // The caption is empty until the first Refresh, when Advise sets it.
    const auto button = UiKit::PrimaryButton(captions, "", banner, &HomeBanner::Follow).Named("HomeAction");
    banner.action = UiKit::CaptionOf(button.Size(400, 88)).FontSize(36);
}

}

HomeSlots BuildHomePage(const MenuFrame& frame) {
    const Widget page = frame.Page(MenuPage::Home).Row(Theme::WIDE_GAP).StretchAcross();
    // Takes the width that the fixed side column leaves. It is added before that column, which
    // puts the side column on its right.
    const Widget main = page.Child("Main").Flex().Column(Theme::WIDE_GAP);
    BuildBanner(main, frame);
    const Widget footer = UiKit::Column(main).Named("Footer");
    return {page.Child("Side").Width(SIDE_WIDTH).Column(Theme::WIDE_GAP), footer};
}

}
