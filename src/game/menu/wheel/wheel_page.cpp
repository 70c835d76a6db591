/*
 * Builds the wheel page and animates it. BuildWheelPage adds the data and spin components, and the
 * helpers create the widgets and store them in the public pointers of those two. WheelShow then
 * reads both at each refresh to scale, light and colour the wheel. The order matters: the config
 * must be set before BuildWheel reads its sectors, and the spin component needs the finished
 * button to sit on. SpinDataManager::OnCreate uses the sectors, the preview and the texts, so all
 * of them must be in place before it runs.
 */
#include "game/menu/wheel/wheel_page.h"

#include "engine/assets/assets.h"
#include "engine/core/wall_clock.h"
#include "engine/storage/preferences.h"
#include "game/app/ads/ads_layout.h"
#include "game/data/game_content.h"
#include "game/data/inventory/inventory_manager.h"
#include "game/data/wallet/balance_manager.h"
#include "game/menu/frame/menu_frame.h"
#include "game/menu/prize/celebration.h"
#include "game/menu/prize/win_item.h"
#include "game/menu/wheel/alpha_hit_test_filter.h"
#include "game/menu/wheel/scrolling_spin.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr float SIDE_WIDTH = 500;
// How far the rays may reach beyond the page above, below and on the right. The stage adds the
// same length to its insets.
constexpr float SPILL = 400;

// As the wheel's pictures are drawn.
constexpr std::string_view WEDGE_PICTURE = "ui/wheel-sector";
constexpr float PRIZE_SIZE = 128;
constexpr float WHEEL_SIZE = 880;
constexpr float SECTOR_WIDTH = 208;
constexpr float SECTOR_RADIUS = 400;
// Also the radius of the ground disc, which is thus 826 across and shows 13 units beyond the
// wedges.
constexpr float BULB_RADIUS = 413;
constexpr int BULB_COUNT = 24;

constexpr Color BULB_DARK = Color::Hex(0x6B5A38);
constexpr Color BULB_LIT = Color::Hex(0xFFF8D8);
// Must divide BULB_COUNT: 24 bulbs hold 6 whole waves, so the light has no seam between the last
// bulb and the first.
constexpr float BULBS_IN_A_WAVE = 4;
// Light moves by a wave of four bulbs at a time, so this is 2.4 bulbs a second at rest and 10 in a
// spin.
constexpr float IDLE_WAVES_PER_SECOND = 0.6f;
constexpr float BUSY_WAVES_PER_SECOND = 2.5f;

// Scales the wheel to the room that it has, keeps its prizes upright, runs light round its rim, and casts the rim's
// colour behind it.
class WheelShow final : public UiComponent {
public:
    // The glass is a child of its halo, and both are recoloured at each refresh.
    struct Bulb {
        Image* glass;
        Image* halo;
    };

    // BuildWheel fills in these pointers, and Refresh uses them unchecked.
    const ScrollingSpin* spin = nullptr;
    Object* mount = nullptr;
    Image* rays = nullptr;
    std::vector<Bulb> bulbs;

    void Refresh(const UiPlacement& placement, float seconds) override {
        // The shorter side decides, so the wheel stays round and whole: a room of 1320 by 660
        // gives 0.75.
        const float scale = std::min(placement.local.width, placement.local.height) / WHEEL_SIZE;
        mount->SetLocalScale({scale, scale, 1});

        // Like the cabins of a big wheel: upside down, 500 would read as 005.
        for (const UI_SectroData* sector : spin->spinDataManager->sectorsDatas) {
            // The contents inherit the turn of the wheel and of their wedge, so both are taken
            // off: with the wheel at 90 and the sector at 45, they turn by -135.
            sector->contents->GetObject().SetLocalRotation(
                Euler(0, 0, -spin->WheelAngle() - sector->angleCenterSector));
        }

        // Takes half a second from 0 to 1, so that speed and glow do not jump when a spin starts
        // or ends.
        _excitement = MoveTowards(_excitement, spin->IsBusy() ? 1.0f : 0.0f, 2 * seconds);
        // Read afresh each time, because choosing another wheel type recolours the rim.
        rays->color = spin->spinDataManager->spin->color.WithAlpha(Lerp(0.55f, 1.0f, _excitement));
        // The phase is summed up step by step. Computed from the total time, it would leap
        // whenever the speed changed.
        _phase = Repeat(_phase + Lerp(IDLE_WAVES_PER_SECOND, BUSY_WAVES_PER_SECOND, _excitement) * seconds, 1);
        for (float place = 0; const Bulb& bulb : bulbs) {
            // Each bulb lags a quarter wave behind the one before: at phase 0 the first four get
            // 1, 0.5, 0 and 0.5. Squaring the light for the halo makes it fade faster than the
            // glass.
            const float light = 0.5f + 0.5f * std::cos(2 * PI * (_phase - place++ / BULBS_IN_A_WAVE));
            bulb.glass->color = Lerp(BULB_DARK, BULB_LIT, light);
            bulb.halo->color = BULB_LIT.WithAlpha(0.6f * light * light);
        }
    }

private:
    float _phase = 0;
    float _excitement = 0;
};

UI_SectroData& BuildSector(Widget wheel, const WheelSector& prize, float angle, const GameCaseDataConfig& catalog) {
    const auto wedge = UiKit::Picture(wheel, WEDGE_PICTURE).Named("Sector").Size(SECTOR_WIDTH, SECTOR_RADIUS);
    // With the pivot at the bottom, the wedge turns about its inner end and not about its middle.
    wedge.Pivot(Anchor::BOTTOM).GetObject().SetLocalRotation(Euler(0, 0, angle));
    auto& sector = wedge.Add<UI_SectroData>();
    sector.prize = prize;
    sector.angleCenterSector = angle;
    sector.colorEnable = catalog.ColorOf(prize.typeRare);
    sector.colorDisable = Theme::RAISED;
    sector.Image = wedge;
    sector.Button = UiKit::Clickable(wedge);
    // A sector out of play is shown by colorDisable, so the button must not dim it as well.
    sector.Button->disabledAlpha = 1;

    const auto contents = UiKit::Group(wedge, "Prize").At(Anchor::TOP, 0, -28).Size(PRIZE_SIZE);
    // The pivot moves to the middle, and the shift by 64 makes up for it. WheelShow can then turn
    // the prize on the spot, without swinging it about its top edge.
    contents.Pivot(Anchor::CENTER)->GetRect().anchoredPosition.y -= PRIZE_SIZE / 2;
    sector.contents = contents;
    // An item shows its icon, and a gold prize a picture with its sum. ScrollingSpin::AddReward
    // tells the two apart by the same pointer.
    if (prize.itemInfo) {
        UiKit::Picture(contents, prize.itemInfo->icon()).Fill();
    } else {
        UiKit::Picture(contents, "ui/gold-prize").Size(92).At(Anchor::TOP);
        UiKit::Number(contents, std::to_string(prize.gold)).FontSize(40).Outlined().At(Anchor::BOTTOM);
    }
    return sector;
}

void BuildWheel(Widget stage, SpinDataManager& data, ScrollingSpin& spin, const GameCaseDataConfig& catalog) {
    auto& show = stage.Add<WheelShow>();
    show.spin = &spin;
    const Widget mount = stage.Child("Mount").Size(WHEEL_SIZE);
    show.mount = &mount.GetObject();
    // The rays come before the wheel, so they lie behind it. As children of the mount they scale
    // with the wheel but do not turn with it.
    show.rays = BuildRays(mount, 1.5f * WHEEL_SIZE);

    const auto wheel = UiKit::Box(mount, Theme::GROUND, "Wheel").Rounded().Size(2 * BULB_RADIUS);
    // Wedges, rim and bulbs are children of this box, so one rotation turns them all.
    spin.SpinUI = &wheel.GetObject();
    // The corners of a wedge's rectangle lie over its neighbours.
    const auto wedgePixels =
        AlphaHitTestFilter::ReadPixels(*stage->GetWorld().Get<Assets>().GetSprite(WEDGE_PICTURE).texture);
    const auto& prizes = data.config->sectors;
    for (float place = 0; const WheelSector& prize : prizes) {
        // Spreads the sectors evenly: with eight prizes, the third stands at 90 degrees.
        // ScrollingSpin aims at this same angle.
        UI_SectroData& sector = BuildSector(wheel, prize, 360 * place++ / static_cast<float>(prizes.size()), catalog);
        sector.GetObject().Add<AlphaHitTestFilter>().pixels = wedgePixels;
        data.sectorsDatas.push_back(&sector);
    }
    // Added after the wedges to cover their outer ends, and before the bulbs, which sit on it.
    data.spin = UiKit::Picture(wheel, "ui/wheel-rim").Size(WHEEL_SIZE);
    for (int index = 0; index < BULB_COUNT; ++index) {
        const float angle = 2 * PI * static_cast<float>(index) / BULB_COUNT;
        const auto halo = UiKit::Box(wheel, Theme::CLEAR, "Bulb").Rounded().Size(34);
        halo.At(Anchor::CENTER, BULB_RADIUS * std::cos(angle), BULB_RADIUS * std::sin(angle))->softness = 26;
        // Kept in order round the rim, since WheelShow takes a bulb's place in the wave from its
        // place in this list.
        show.bulbs.push_back({UiKit::Box(halo, BULB_DARK).Rounded().Size(19), halo});
    }

    // A child of the mount and not of the wheel, so that it turns on its own. The hub below is its
    // child and turns with it.
    const auto arrow = UiKit::Picture(mount, "ui/wheel-arrow").Named("Arrow").Size(132, 484);
    spin.ArrowUI = &arrow.GetObject();
    data.arrow = arrow;
    data.arrowTwo = UiKit::Picture(arrow, "ui/wheel-hub").Size(144);
}

void BuildTypeSelector(Widget parent, SpinDataManager& data) {
    const auto panel = UiKit::Panel(parent, "WheelType").FitHeight().Row(Theme::GAP, Theme::GAP);
    UiKit::IconButton(panel, "back").Named("PreviousWheel").OnClick([&data] { data.RefreshSecrtors(true); });
    data.nameSpinType = UiKit::Heading(panel).FontSize(44).Centered().Flex();
    const auto next =
        UiKit::IconButton(panel, "back").Named("NextWheel").OnClick([&data] { data.RefreshSecrtors(false); });
    // The same icon serves both directions, so here it is turned to point forward.
    next.GetObject().FindChild("Icon")->SetLocalRotation(Euler(0, 0, 180));
}

SpinPrewPanel& BuildPreview(Widget parent, const GameCaseDataConfig& catalog) {
    const auto [face, accent] = UiKit::Card(parent, "SectorPreview");
    auto& preview = face.Flex().Add<SpinPrewPanel>();
    preview.catalog = &catalog;
    preview.goldSprite = &parent->GetWorld().Get<Assets>().GetSprite("ui/gold-prize");
    preview.accent = accent;
    UiKit::Caption(face, "Нажми на сектор, чтобы рассмотреть").Centered().DockTop(32, Theme::GAP);
    // The insets of 64 above and 124 below keep the picture clear of the caption and of the two
    // lines of text.
    preview.icon = UiKit::Picture(face).Fill({Theme::PADDING, 64, Theme::PADDING, 124});
    preview.iconTwo = UiKit::Picture(face).Size(96).At(Anchor::TOP_RIGHT, -16, -56);
    preview.textName = UiKit::Heading(face).Centered().DockBottom(48, {Theme::GAP, 64});
    preview.rareText = UiKit::Label(face).Outlined().Centered().DockBottom(36, {Theme::GAP, 26});
    return preview;
}

ButtonWidget BuildSpinButton(Widget parent, SpinDataManager& data) {
    const auto panel = UiKit::Panel(parent, "Controls").FitHeight().Column(12, Theme::WIDE_GAP);
    data.textTimeSpin = UiKit::Label(panel).FontSize(24).Centered().Height(32);
    // The countdown is rewritten at every update, and digits of equal width keep the centred line
    // from trembling.
    data.textTimeSpin->style.evenDigits = true;

    // Not a kit button: it works by press and release, and has no click.
    const auto face = UiKit::Box(panel, Theme::ACTION, "SpinButton").Rounded(Theme::CORNER).Height(104);
    face.Row(12).Along(Align::Center)->bottomTint = Color::Hex(0xF0C8B4);
    // SpinDataManager tints this face with the button colour of the chosen type.
    data.buttonSpin = face;
    data.priceTextOnButton = UiKit::Heading(face).Tint(Theme::ON_ACTION);
    const auto coin = UiKit::Box(face, Theme::ON_ACTION, "Coin").Rounded().Size(48);
    UiKit::Icon(coin, "gold", 44);
    // Hidden while the next spin is free.
    data.priceCoin = &coin.GetObject();
    UiKit::Caption(panel, "Зажми, чтобы завести, и отпусти").Centered();
    return UiKit::Clickable(face, "");
}

CanvasGroup& BuildNoGoldDialog(const MenuFrame& frame) {
    const DialogParts dialog = UiKit::Dialog(frame.dialogs, "NotEnoughGold", "Не хватает золота");
    dialog.panel.Glow(Theme::GOLD.WithAlpha(0.15f), {0.5f, 0.65f});
    UiKit::Picture(dialog.body, "ui/gold-prize").Height(180);
    UiKit::Hint(dialog.body, "Продай лишних некстботов или дождись бесплатного прокрута.").Centered();
    BuildAdsButton(dialog.body, frame.dialogs, Currency::Gold);
    // Captures the group itself, because the local dialog parts are gone by the time of the press.
    UiKit::PrimaryButton(dialog.actions, "Закрыть").OnClick([&group = *dialog.root] {
        SwitcherManager::HideDialog(group);
    });
    return dialog.root;
}

}

void BuildWheelPage(const MenuFrame& frame) {
    const GameContent& content = frame.Resolve<GameContent>();
    const PageParts page = frame.TitledPage(MenuPage::Wheel, "Колесо");
    // The wheel takes the page's whole height: the title fits into the corner that a circle leaves.
    const auto group = UiKit::Group(page.root, "Play");
    // First among its siblings, so the title is drawn over the wheel and its rays.
    group.GetObject().SetSiblingIndex(0);
    auto& data = group.Add<SpinDataManager>();
    data.config = &content.wheel;

    // The rays spill over the page's edges, but stop at the side bar.
    const Widget glow = group.Child("Glow").Fill({-Theme::PAGE_MARGIN, -SPILL, -SPILL, -SPILL}).Clipped();
    // The insets first undo the overhang of the glow, and what remains is the real margin: on the
    // right, the side column and a padding.
    const Widget stage = glow.Child("Stage").Fill(
        {Theme::PAGE_MARGIN + 2 * Theme::PADDING, SPILL, SPILL + SIDE_WIDTH + Theme::PADDING, SPILL});
    const Widget side = group.Child("Side").DockRight(SIDE_WIDTH).Column(Theme::GAP);
    BuildTypeSelector(side, data);
    data.spinPrewPanel = &BuildPreview(side, content.catalog);
    const ButtonWidget button = BuildSpinButton(side, data);

    auto& spin = button.Add<ScrollingSpin>();
    spin.spinDataManager = &data;
    spin.ButtonSpin = button;
    spin.CanvasGroup = group;
    spin.winItem = &WinItem::Build(frame.panels);
    spin.adsMenu = &BuildNoGoldDialog(frame);
    // Comes last, as it fills in pointers of both components and reads the config set above.
    BuildWheel(stage, data, spin, content.catalog);
}

}
