/*
 * Lays out the player's profile across the menu: the top bar, the home page's card and quote, and
 * the profile page with its statistics. The builders place widgets and hand their texts and bars
 * to components such as UI_ProfileNameId and UI_Lvl, which are left to fill them. The avatar
 * picker is built first and passed around, because the portraits are registered with it. Clicks
 * lead to other pages through openers taken from the frame.
 */
#include "game/menu/profile/profile_layout.h"

#include "game/app/ads/hide_without_ads_view.h"
#include "game/data/game_content.h"
#include "game/data/profile/profile_system.h"
#include "game/data/statistics/statistic_save.h"
#include "game/data/wallet/lvl_manager.h"
#include "game/menu/profile/name_dialog.h"
#include "game/menu/profile/status_widgets.h"
#include "game/menu/statistics/play_time.h"

namespace Orvandel {

using namespace Engine;

namespace {

// Also used in BuildProfile, to start the statistics to the right of the card.
constexpr float CARD_WIDTH = 440;

void BuildTopBarProfile(const MenuFrame& frame, UI_ChangeAvatartMenu& avatars) {
    const auto face = UiKit::Box(frame.profileSlot, Theme::RAISED.WithAlpha(0), "ProfileButton").Rounded();
    face.Height(88).FitWidth().Row(20, {0, 0, Theme::PADDING, 0});
    avatars.BuildPortrait(face, 88);
    const Widget lines = UiKit::Column(face, 2);
    // The bar has no room for the ID, so just the name is connected.
    face.Add<UI_ProfileNameId>().NameText = UiKit::Label(lines).FontSize(30).Width(390);

    // Sits on the button itself, while its bar and figures lie deeper, in the second line. Unlike
    // the one in BuildLevel, it gets no background number.
    auto& level = face.Add<UI_Lvl>();
    const Widget progress = UiKit::Row(lines);
    level.ExperienceSlider = UiKit::ProgressBar(progress).Size(220, 12);
    level.ExperienceSlider->GetObject().Require<Image>().color = Theme::BUTTON;
    const Widget figures = UiKit::Row(progress, 6);
    level.LvlText = UiKit::Caption(figures).Tint(Theme::TEXT);
    UiKit::Caption(figures, "ур. ·");
    level.ExperienceText = UiKit::Caption(figures);
    UiKit::Clickable(face, "tab").OnClick(frame.Opener(MenuPage::Profile));
}

// The avatar with a pencil on it; it leads to the picker, and that back to `page`.
void BuildAvatarButton(Widget parent, float size, const MenuFrame& frame, UI_ChangeAvatartMenu& avatars,
                       MenuPage page) {
    const auto portrait = avatars.BuildPortrait(parent, size).Named("AvatarButton");
    // The pencil grows more slowly than the portrait: a size of 112 gives 24 + 16 = 40, and 240
    // gives about 58. Its icon takes half of that.
    const float pencilSize = 24 + size / 7;
    const auto pencil = UiKit::Box(portrait, Theme::BUTTON).Rounded().Border(Theme::PANEL, 3).Size(pencilSize);
    UiKit::Icon(pencil.At(Anchor::BOTTOM_RIGHT), "edit", pencilSize / 2);
    // The picker is captured by reference and has to outlive the button; the page and the opener
    // are captured by value.
    UiKit::Clickable(portrait, "tab").OnClick([&avatars, page, open = frame.Opener(MenuPage::Avatars)] {
        // Set before the page opens, since several buttons share the one picker and each has its
        // own way back.
        avatars.RefreshBackMenu(static_cast<int>(page));
        open();
    });
}

void BuildHomeCard(Widget parent, const MenuFrame& frame, UI_ChangeAvatartMenu& avatars) {
    const auto face = UiKit::Panel(parent, "ProfileCard").Height(152).Row(20, {Theme::WIDE_GAP, 0});
    // The portrait has its own click, to the picker, inside a card that otherwise opens the
    // profile.
    BuildAvatarButton(face, 112, frame, avatars, MenuPage::Home);
    auto& profile = face.Add<UI_ProfileNameId>();
    const Widget lines = UiKit::Column(face, 0).Flex();
    profile.NameText = UiKit::Heading(lines);
    const Widget id = UiKit::Row(lines, 8);
    UiKit::Caption(id, "ID");
    profile.IdText = UiKit::Caption(id).Flex();
    UiKit::Icon(face, "stats").Tint(Theme::MUTED);
    UiKit::Clickable(face, "tab").OnClick(frame.Opener(MenuPage::Profile));
}

void BuildQuote(Widget parent, const MenuFrame& frame) {
    const auto face = UiKit::Panel(parent, "Quote").Height(112).Row(20, {Theme::PADDING, 0});
    // The mark is taller than its panel, 120 against 112, and is shifted down to sit beside the
    // text.
    UiKit::Display(face, "“").Tint(Theme::ACTION).Height(120)->GetRect().anchoredPosition.y = -18;
    auto& info = face.Add<UI_Info>();
    info.text = UiKit::Label(face).Wrapped().Flex().Height(88);
    info.quotes = frame.Resolve<GameContent>().quotes;
}

// The row is returned along with the value, so that the caller can add a button at its end.
struct Field {
    Widget row;
    TextWidget value;
};

Field BuildField(Widget parent, std::string_view caption) {
    const auto row = UiKit::Box(parent, Theme::GROUND, "Field").Rounded(Theme::CORNER).Height(96);
    // The lines take up the free width, which pushes anything added to the row later to its right
    // edge.
    const Widget lines = UiKit::Column(row.Row(12, {Theme::WIDE_GAP, 0, 12, 0}), 0).Flex();
    UiKit::Caption(lines, caption);
    return {row, UiKit::Number(lines)};
}

void BuildLevel(Widget parent) {
    // Clipped because the background number, at a font size of 150, is larger than this box of
    // 120.
    const auto box = UiKit::Box(parent, Theme::GROUND, "Level").Rounded(Theme::CORNER).Height(120).Clipped();
    auto& level = box.Add<UI_Lvl>();
    // The level a second time, huge and at 7% opacity, as a backdrop to the readable figure below.
    level.BgLvlText = UiKit::Display(box).FontSize(150).Tint(Theme::GOOD.WithAlpha(0.07f)).At(Anchor::CENTER, 40);
    const Widget line = box.Child("Line").DockTop(44, {Theme::WIDE_GAP, 20}).Row(10);
    UiKit::Label(line, "Уровень");
    level.LvlText = UiKit::Number(line).Tint(Theme::GOOD).Flex();
    level.ExperienceText = UiKit::Caption(line);
    level.ExperienceSlider = UiKit::ProgressBar(box).DockBottom(16, {Theme::WIDE_GAP, 26});
}

void BuildProfileCard(Widget parent, const MenuFrame& frame, UI_ChangeAvatartMenu& avatars) {
    const auto card = UiKit::Panel(parent, "Card").DockLeft(CARD_WIDTH).Column(12, Theme::WIDE_GAP);
    card.Glow(Theme::BACKDROP_GLOW, {0.5f, 0.85f}, {0.9f, 0.5f});
    // The stage takes the height that the fields below leave over.
    BuildAvatarButton(card.Child("Stage").Flex(), 240, frame, avatars, MenuPage::Profile);

    // One dialog serves both edit buttons; the refresh that each calls decides what is edited. It
    // is built into the frame's dialogs, not into this card.
    UI_ChangeNameMenu& dialog = UI_ChangeNameMenu::Build(frame);
    auto& profile = card.Add<UI_ProfileNameId>();
    const Field name = BuildField(card, "Имя");
    profile.NameText = name.value;
    UiKit::IconButton(name.row, "edit").Named("EditName").OnClick(dialog, &UI_ChangeNameMenu::RefreshMenuName);
    const Field id = BuildField(card, "ID");
    profile.IdText = id.value;
    const auto editId = UiKit::IconButton(id.row, "edit").Named("EditId");
    // A new ID is paid for with an ad, so this button depends on ads, while the one for the name
    // does not.
    editId.OnClick(dialog, &UI_ChangeNameMenu::RefreshMenuID).Add<Ads::HideWithoutAdsView>();

    BuildLevel(card);
    // On the root, so that time spent in a match counts too.
    frame.root.Add<UI_Time>().TimeText = BuildField(card, "Время в игре").value;
}

}

// The order counts: the picker must exist before the top bar, home card and profile card ask it
// for portraits. They stay without a picture until its InitializeMenu runs, which is not done
// here.
ProfileParts BuildProfile(const MenuFrame& frame, const HomeSlots& home) {
    UI_ChangeAvatartMenu& avatars = UI_ChangeAvatartMenu::Build(frame);
    BuildTopBarProfile(frame, avatars);
    BuildHomeCard(home.side, frame, avatars);
    BuildQuote(home.footer, frame);

    const PageParts page = frame.TitledPage(MenuPage::Profile, "Профиль");
    frame.AddBackButton(page, MenuPage::Home);
    BuildProfileCard(page.body, frame, avatars);
    // The left inset is the card's width plus a gap, so the two do not overlap.
    const Widget statistics = page.body.Child("Statistics").Fill({CARD_WIDTH + Theme::WIDE_GAP, 0, 0, 0});
    return {avatars, UI_Statistic::Build(statistics, frame)};
}

}
