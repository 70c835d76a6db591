/*
 * Builds the results screen out of UI kit widgets and fills it with ready-made texts. Build makes
 * the group, the shade, the title and the card, and keeps pointers to the parts that change later;
 * Show writes the texts into them and fades the group in, and Hide makes it vanish at once. The
 * group's own input flags are kept apart from the two buttons' flags, and a button click merely
 * raises an event for a subscriber to act on.
 */
#include "game/match/screens/match_results_view.h"

#include "engine/ui/ui_tweens.h"
#include "game/app/ui/ui_kit.h"
#include "game/data/wallet/lvl_manager.h"
#include "game/match/core/match_sounds.h"

namespace Orvandel::Games::Match {
namespace {

constexpr float SHADE_HEIGHT = 460;
constexpr float TITLE_SIZE = 152;
constexpr float CARD_WIDTH = 1360;
constexpr float CARD_PADDING = 36;
constexpr float CARD_ALPHA = 0.95f;
constexpr float SCORE_SIZE = 48;
constexpr float REWARD_HEIGHT = 72;
constexpr float REWARD_SIZE = 36;
constexpr float BUTTONS_WIDTH = 360;
constexpr float BUTTON_HEIGHT = 88;

// Returns the number's text, left empty here, so that the caller can keep it and Show can fill it.
TextWidget RewardChip(Widget parent, std::string_view icon, Engine::Color iconColor, std::string_view label) {
    const auto chip = UiKit::Box(parent, Theme::RAISED, "Reward").Rounded(Theme::CORNER).Height(REWARD_HEIGHT).Flex();
    chip.Row(Theme::GAP, {Theme::WIDE_GAP, 0});
    UiKit::Icon(chip, icon).Tint(iconColor);
    UiKit::Label(chip, label).Tint(Theme::MUTED).Flex();
    return UiKit::Number(chip).FontSize(REWARD_SIZE);
}

}

MatchResultsView& MatchResultsView::Build(Widget parent) {
    const auto group = UiKit::Group(parent, "Results").Blocking();
    auto& view = group.Add<MatchResultsView>();
    view._group = group;
    // The bottom tint has zero alpha, so the shade thins out downwards instead of ending in a hard
    // edge.
    UiKit::Box(group, Theme::DIM, "Shade").DockTop(SHADE_HEIGHT)->bottomTint = Theme::WHITE.WithAlpha(0);

    const Widget area = UiKit::SafeArea(group);
    view._titleText = UiKit::Display(area).FontSize(TITLE_SIZE).Outlined().At(Anchor::TOP, 0, -Theme::PAGE_MARGIN);
    const auto card = UiKit::Panel(area, "Card").Tint(Theme::PANEL.WithAlpha(CARD_ALPHA)).Width(CARD_WIDTH).FitHeight();
    card.At(Anchor::BOTTOM, 0, Theme::PADDING).Row(Theme::PAGE_MARGIN, CARD_PADDING);
    view.BuildSummary(UiKit::Column(card).Flex());
    view.BuildButtons(UiKit::Column(card).Width(BUTTONS_WIDTH));
    return view;
}

void MatchResultsView::BuildSummary(Widget parent) {
    _scoreText = UiKit::Title(parent).FontSize(SCORE_SIZE);

    const Widget rewards = UiKit::Row(parent).Named("Rewards");
    _silverText = RewardChip(rewards, "silver", Theme::WHITE, "Серебро");
    _experienceText = RewardChip(rewards, "experience", Theme::GOOD, "Опыт");

    const Widget level = UiKit::Row(parent).Named("Level");
    UiKit::Caption(level, "Уровень до матча");
    _experienceBeforeSlider = UiKit::ProgressBar(level).Flex();
    _experienceBeforeText = UiKit::Caption(level);
}

void MatchResultsView::BuildButtons(Widget parent) {
    const auto again = UiKit::WithIcon(UiKit::PrimaryButton(parent, "Ещё раз"), "refresh").Height(BUTTON_HEIGHT);
    _againButton = again.OnClick([this] { AgainClicked.Raise(); });
    const auto menu = UiKit::WithIcon(UiKit::Button(parent, "В меню"), "home").Height(BUTTON_HEIGHT);
    _menuButton = menu.OnClick([this] { MenuClicked.Raise(); });
}

void MatchResultsView::Show(const MatchResultsScreen& screen) {
    _titleText->SetText(screen.Title);
    _titleText->color = screen.IsVictory ? Theme::GOLD : Theme::DANGER;
    _scoreText->SetText(screen.ScoreLine);
    _silverText->SetText(screen.SilverText);
    _experienceText->SetText(screen.ExperienceText);
    // The cast keeps the fraction, which integer division would drop: 250 of 1000 gives 0.25 and
    // not 0.
    _experienceBeforeSlider->value = static_cast<float>(screen.ExperienceInLevelBefore) / LvlManager::MaxExperience;
    _experienceBeforeText->Format("{}|{}", screen.ExperienceInLevelBefore, LvlManager::MaxExperience);

    SetInputEnabled(true);
    // A fade still running would go on writing alpha against the new one, so it is stopped first.
    GetTweens().Kill(*_group);
    // Unscaled, so the fade runs in real time even if the game's time is slowed or stopped.
    Engine::UiTweens::Fade(*_group, 1, FADE_SECONDS).Unscaled();
    // A victory's fanfare begins in this very frame.
    if (!screen.IsVictory) PlayMatchSound(GetWorld(), "sounds/match/results");
}

void MatchResultsView::Hide() {
    // Stopped before alpha is cleared, or a running fade would make the screen visible again.
    GetTweens().Kill(*_group);
    _group->alpha = 0;
    SetInputEnabled(false);
}

void MatchResultsView::SetInputEnabled(bool isEnabled) {
    // The hidden group stays active with zero alpha, so without this it could still take clicks.
    _group->interactable = _group->blocksInput = isEnabled;
}

void MatchResultsView::SetButtonsInteractable(bool isInteractable) {
    _againButton->interactable = _menuButton->interactable = isInteractable;
}

void MatchResultsView::SetAgainAvailable(bool isAvailable) {
    // Removes the button from view rather than greying it out; SetButtonsInteractable still writes
    // to it while it is inactive.
    _againButton->GetObject().SetActive(isAvailable);
}

}
