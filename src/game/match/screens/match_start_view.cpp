/*
 * Builds and animates the start screen: a card with the map, the objective, the hint and two
 * buttons, plus two large texts for the countdown and the start of play. Build hands the panel to
 * BuildCard and makes the two splashes hidden; ShowCountdown and ShowGo then switch them on and
 * run their tweens. A splash is reset before its animation, because an earlier one may have been
 * cut short or have left it faded.
 */
#include "game/match/screens/match_start_view.h"

#include "engine/ui/ui_tweens.h"
#include "game/app/ui/ui_kit.h"
#include "game/match/core/match_sounds.h"
#include "game/match/screens/ui_menu_start.h"

namespace Orvandel::Games::Match {
namespace {

using Engine::Vec3;

constexpr float CARD_WIDTH = 860;
constexpr float CARD_MARGIN = 96;
constexpr float CARD_PADDING = 48;
constexpr float CARD_ALPHA = 0.94f;
constexpr float OBJECTIVE_SIZE = 30;
constexpr float OBJECTIVE_ICON = 56;
constexpr float HINT_SIZE = 24;
constexpr float BUTTON_HEIGHT = 96;
constexpr float START_CAPTION_SIZE = 36;
constexpr float COUNTDOWN_SIZE = 280;
constexpr float GO_SIZE = 200;
constexpr float SPLASH_RISE = 200;  // above the middle, so that it hides no bot

TextWidget Splash(Widget parent, std::string name, std::string_view text, float size) {
    return UiKit::Display(parent, text)
        .Named(std::move(name))
        .FontSize(size)
        .Outlined()
        .Centered()
        .At(Anchor::CENTER, 0, SPLASH_RISE)
        .Hidden();
}

}

MatchStartView& MatchStartView::Build(Widget parent, const GameMenuInfo* sceneInfo) {
    const Widget root = parent.Child("Start").Fill();
    auto& view = root.Add<MatchStartView>();

    // Fills the root and blocks input, so what lies behind can't be clicked until ShowStartPanel
    // hides it.
    const Widget panel = root.Child("StartPanel").Fill().Blocking();
    view._startPanel = &panel.GetObject();
    view.BuildCard(UiKit::SafeArea(panel), sceneInfo);
    // The splashes are children of the root rather than the panel, so they can be seen once the
    // panel is hidden.
    view._countdownText = Splash(root, "Countdown", "", COUNTDOWN_SIZE);
    view._goText = Splash(root, "Go", "ВПЕРЁД!", GO_SIZE).Tint(Theme::ACTION);
    return view;
}

void MatchStartView::BuildCard(Widget parent, const GameMenuInfo* sceneInfo) {
    const auto card = UiKit::Panel(parent, "Card").Tint(Theme::PANEL.WithAlpha(CARD_ALPHA));
    card.Glow(Theme::BACKDROP_GLOW, Anchor::TOP_RIGHT, {1, 0.8f});
    card.Width(CARD_WIDTH).FitHeight().At(Anchor::LEFT, CARD_MARGIN).Column(Theme::WIDE_GAP, CARD_PADDING);

    auto& names = card.Add<UI_MenuStart>();
    // Used when no map is selected; if it is null too, the texts set below stay.
    names.gameInfo = sceneInfo;
    const Widget heading = UiKit::Column(card, 0);
    // A placeholder until UI_MenuStart writes the map's own name in OnStart.
    names.NameMap = UiKit::Heading(heading, GetScene().Name()).Tint(Theme::ACTION);
    names.NameGame = UiKit::Display(heading, "Тренировка");

    const auto goal = UiKit::Box(card, Theme::RAISED, "Objective").Rounded(Theme::CORNER).FitHeight();
    goal.Row(Theme::WIDE_GAP, Theme::WIDE_GAP);
    UiKit::Icon(goal, "missions", OBJECTIVE_ICON).Tint(Theme::ACTION);
    _objectiveText = UiKit::Label(goal).FontSize(OBJECTIVE_SIZE).Wrapped().Flex();

    names.DescriptionText = UiKit::Label(card, "Здесь можно освоиться с управлением.").Wrapped();
    UiKit::Box(card, Theme::OUTLINE, "Rule").Height(Theme::BORDER);
    _hintText = UiKit::Hint(card).FontSize(HINT_SIZE);

    const Widget actions = UiKit::Row(card).Named("Actions");
    UiKit::WithIcon(UiKit::Button(actions, "В меню"), "back").Height(BUTTON_HEIGHT).OnClick([this] {
        BackClicked.Raise();
    });
    const auto start = UiKit::WithIcon(UiKit::PrimaryButton(actions, "Старт"), "play").Height(BUTTON_HEIGHT).Flex();
    UiKit::CaptionOf(start).FontSize(START_CAPTION_SIZE);
    start.OnClick([this] { GoClicked.Raise(); });
}

void MatchStartView::ShowStartPanel(bool visible) {
    _startPanel->SetActive(visible);
}

void MatchStartView::SetObjective(std::string_view text) {
    _objectiveText->SetText(text);
}

void MatchStartView::SetHint(std::string_view text) {
    _hintText->SetText(text);
}

void MatchStartView::ShowCountdown(int secondsLeft) {
    Engine::Object& number = _countdownText->GetObject();
    _countdownText->Format("{}", secondsLeft);
    number.SetActive(true);
    // A killed punch can leave the number at an odd size, so the scale is put back to 1 before the
    // next.
    GetTweens().Kill(number);
    number.SetLocalScale(Vec3(1));
    GetTweens().PunchScale(number, Vec3(COUNTDOWN_PUNCH_SCALE), COUNTDOWN_PUNCH_SECONDS, COUNTDOWN_PUNCH_VIBRATO);
    PlayMatchSound(GetWorld(), "sounds/match/countdown-tick");
}

void MatchStartView::HideCountdown() {
    // The tween is stopped with the number, so it doesn't go on scaling a hidden object.
    GetTweens().Kill(_countdownText->GetObject());
    _countdownText->GetObject().SetActive(false);
}

void MatchStartView::ShowGo() {
    Engine::Object& splash = _goText->GetObject();
    Engine::Tweens& tweens = GetTweens();
    tweens.Kill(splash);
    splash.SetLocalScale(Vec3(1));
    // A finished splash has faded to zero, so without this a second one would be invisible.
    _goText->color.a = 1;
    splash.SetActive(true);
    // Punch and fade run one after the other, 0.2 + 0.3 = 0.5 seconds of real time, and then the
    // object is switched off.
    tweens.MakeSequence(splash)
        .Append(tweens.PunchScale(splash, Vec3(GO_PUNCH_SCALE), GO_PUNCH_SECONDS, GO_PUNCH_VIBRATO))
        .Append(Engine::UiTweens::Fade(*_goText, 0, GO_FADE_SECONDS))
        .AsTween()
        .Unscaled()
        .OnComplete([&splash] { splash.SetActive(false); });
}

}
