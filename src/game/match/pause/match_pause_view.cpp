/*
 * Builds the pause panel in code and raises an event for each button, leaving all decisions to
 * whoever listens. The menu and the settings are siblings in one canvas group, so fading the group
 * fades both, while switching between them only changes which is active.
 */
#include "game/match/pause/match_pause_view.h"

#include "engine/ui/ui_tweens.h"
#include "game/app/settings/controls_panel_layout.h"
#include "game/app/ui/ui_kit.h"

namespace Orvandel::Games::Match {
namespace {

constexpr float MENU_WIDTH = 560;
constexpr float MENU_PADDING = 48;
constexpr float BUTTON_HEIGHT = 88;
constexpr float SETTINGS_WIDTH = 1240;

}

MatchPauseView& MatchPauseView::Build(Widget parent) {
    const auto panel = UiKit::Group(parent, "Pause");
    // Starts invisible and deaf to input, until the first ShowPanel(true).
    panel->alpha = 0;
    panel->interactable = panel->blocksInput = false;
    // Built first, so that it lies behind the menu and the settings and covers the whole panel.
    UiKit::Box(panel, Theme::DIM, "Dim").Fill().Blocking();

    auto& view = panel.Add<MatchPauseView>();
    // Set by hand, since the component is added to the group it has to control.
    view._panel = panel;
    const Widget area = UiKit::SafeArea(panel);
    view.BuildMenu(area);
    view.BuildSettings(area);
    return view;
}

void MatchPauseView::BuildMenu(Widget parent) {
    const auto menu = UiKit::Panel(parent, "PauseMenu").Width(MENU_WIDTH).FitHeight().Column(Theme::GAP, MENU_PADDING);
    _menu = &menu.GetObject();
    UiKit::Title(menu, "Пауза").Centered().Height(BUTTON_HEIGHT).TopAligned();
    UiKit::WithIcon(UiKit::PrimaryButton(menu, "Продолжить"), "play").Height(BUTTON_HEIGHT).OnClick([this] {
        ResumeClicked.Raise();
    });
    UiKit::WithIcon(UiKit::Button(menu, "Настройки"), "settings").Height(BUTTON_HEIGHT).OnClick([this] {
        SettingsClicked.Raise();
    });
    const auto quit = UiKit::WithIcon(UiKit::Button(menu, MENU_CAPTION), "home").Named("Quit").Height(BUTTON_HEIGHT);
    _menuButton = quit.OnClick([this] { MenuClicked.Raise(); });
    _menuCaption = UiKit::CaptionOf(quit);
}

void MatchPauseView::BuildSettings(Widget parent) {
    const Widget settings = parent.Child("PauseSettings").Hidden().Column(Theme::WIDE_GAP);
    settings.Span(Anchor::BOTTOM, Anchor::TOP, {-SETTINGS_WIDTH / 2, Theme::PAGE_MARGIN});
    _settingsPanel = &settings.GetObject();

    const Widget header = UiKit::Row(settings);
    UiKit::Title(header, "Настройки").Flex();
    UiKit::WithIcon(UiKit::Button(header, "Назад"), "back").OnClick([this] { BackClicked.Raise(); });
    BuildControlsPanel(settings.Child("Controls").Flex());
}

void MatchPauseView::ShowPanel(bool visible) {
    // A fade still running from the last call would otherwise pull the alpha against the new one.
    GetTweens().Kill(*_panel);
    // Input changes at once, not at the end of the fade, so a panel on its way out takes no more
    // clicks.
    _panel->interactable = _panel->blocksInput = visible;
    // The pause sets the time scale to zero, and a scaled fade would never move.
    Engine::UiTweens::Fade(*_panel, visible ? 1 : 0, FADE_SECONDS).Unscaled();
}

void MatchPauseView::ShowSettings(bool visible) {
    _settingsPanel->SetActive(visible);
    _menu->SetActive(!visible);
}

void MatchPauseView::HideSettingsWithoutMenu() {
    // The menu stays inactive too, until the next ShowSettings(false).
    _settingsPanel->SetActive(false);
}

void MatchPauseView::SetMenuConfirm(bool isConfirming) {
    _menuCaption->SetText(isConfirming ? CONFIRM_CAPTION : MENU_CAPTION);
    _menuButton->face->color = isConfirming ? Theme::DANGER : Theme::BUTTON;
}

}
