/*
 * Builds the settings page as a tree of widgets: a bar with the tabs, the links and the quit
 * button, and under it a body that holds the graphics and controls panels. A graphics row pairs
 * its texts with a strip of options, and a component added to that strip ties it to a setting. The
 * panels are built before the tabs component, which takes pointers to both. The links and the
 * frame counter come from the scene's container.
 */
#include "game/app/settings/settings_page_layout.h"

#include "engine/scene/scene.h"
#include "game/app/settings/controls_panel_layout.h"
#include "game/app/settings/fps_counter.h"
#include "game/app/settings/graphics_rows.h"
#include "game/app/settings/open_url.h"
#include "game/app/settings/quit_game.h"
#include "game/app/settings/settings_tabs_view.h"
#include "game/app/ui/ui_kit.h"
#include "game/data/content/app_config.h"

namespace Orvandel {
namespace {

using namespace UI::Settings;
using Graphics = GameGraphicsSettings;
using Options = std::vector<SettingSwitcher::SettingOption>;

constexpr float ROW_HEIGHT = 112;
constexpr float OPTIONS_WIDTH = 640;
constexpr float TABS_WIDTH = 520;

// The option buttons are named after the setting.
WidgetOf<Choice> GraphicsRow(Widget list, std::string_view type, const char* label, const char* hint,
                             const std::vector<std::string>& captions) {
    const Widget row = UiKit::Panel(list, "GraphicsRow").Height(ROW_HEIGHT);
    // The right padding is (112 - 72) / 2 = 20 units, as much as a centred strip of control height
    // leaves above and below itself.
    row.Row(Theme::WIDE_GAP, {Theme::PADDING, 0, (ROW_HEIGHT - Theme::CONTROL_HEIGHT) / 2, 0});
    // The texts take the spare width, which keeps the strips of all rows aligned on the right.
    const Widget texts = UiKit::Column(row, 2).Flex();
    UiKit::Label(texts, label);
    UiKit::Caption(texts, hint);
    const auto choice = UiKit::Tabs(row, captions).Width(OPTIONS_WIDTH);
    for (const Choice::Option& option : choice->Options()) option.button->GetObject().SetName(std::string(type));
    return choice;
}

// Returns the switcher so that a caller can set more on it, as the frame counter row does.
SettingSwitcher& SwitcherRow(Widget list, std::string_view type, const char* label, const char* hint, Options options) {
    std::vector<std::string> captions;
    // The captions are copied out before the options are moved into the switcher. Both keep the
    // same order, so a strip index also finds its option.
    for (const auto& option : options) captions.push_back(option.name);
    const auto choice = GraphicsRow(list, type, label, hint, captions);
    return choice.Add<SettingSwitcher>(*choice, type, std::move(options));
}

void QualityRow(Widget list) {
    const auto choice = GraphicsRow(list, Graphics::QUALITY, "Качество графики", "Разрешение мира и сглаживание",
                                    {"Низкое", "Среднее", "Высокое"});
    choice.Add<SwiperButtons>(*choice);
    auto& quality = choice.Add<QualtySetting>();
    // Strip indices start at 0 and quality levels at 1: the third option, index 2, sets level 3.
    choice->Changed.Listen(quality, [&quality](int index) { quality.SetQualty(index + 1); });
}

Widget BuildGraphicsPanel(Widget parent, FpsCounterView& fpsCounter) {
    const Options offOn{{"Выкл", 0}, {"Вкл", 1}};
    const auto [root, list] = UiKit::ScrollColumn(parent);
    QualityRow(list);
    // The values run against the captions: the lowest quality is 2 and the highest is 0.
    SwitcherRow(list, Graphics::TEXTURE_QUALITY, "Текстуры", "Чёткость стен, пола и некстботов",
                {{"Низкие", 2}, {"Средние", 1}, {"Высокие", 0}});
    SwitcherRow(list, Graphics::VSYNC, "Вертикальная синхронизация", "Убирает разрывы кадра", offOn);
    SwitcherRow(list, Graphics::FRAME_RATE_CAP, "Предел частоты кадров", "Чем он ниже, тем меньше нагрев",
                {{"30", 30}, {"60", 60}, {"120", 120}, {"Нет", -1}});
    SwitcherRow(list, Graphics::FPS_COUNTER, "Счётчик кадров", "В правом верхнем углу экрана", offOn).fpsCounter =
        &fpsCounter.GetObject();
    return root.Named("GraphicsPanel");
}

void LinkButton(Widget parent, const AppConfig::Link& link) {
    if (link.url.empty()) return;
    const auto button = UiKit::WithIcon(UiKit::Button(parent, link.caption), "link");
    auto& opener = button.Add<OpenURL>();
    opener.url = link.url;
    button.OnClick(opener, &OpenURL::Telegram);
}

}

void BuildSettingsPage(Widget parent) {
    Engine::Container& container = parent->GetScene().GetContainer();
    const Widget bar = parent.Child("SettingsBar").DockTop(Theme::CONTROL_HEIGHT).Row();
    const auto tabs = UiKit::Tabs(bar, {"Графика", "Управление"}).Width(TABS_WIDTH);
    UiKit::Spacer(bar);
    for (const AppConfig::Link& link : container.Resolve<AppConfig>().links) LinkButton(bar, link);
    const auto quit = UiKit::WithIcon(UiKit::Button(bar, "Выйти из игры"), "quit");
    quit.Add<QuitGameView>(*quit);

    // The top inset of 72 + 24 = 96 units clears the bar and leaves a gap below it.
    const Widget body = parent.Child("SettingsBody").Fill({0, Theme::CONTROL_HEIGHT + Theme::WIDE_GAP, 0, 0});
    const Widget graphics = BuildGraphicsPanel(body, container.Resolve<FpsCounterView>());
    // Hidden from the start, so that the two panels do not show together before the tabs make
    // their first selection.
    const Widget controls = BuildControlsPanel(body).Hidden();
    // The panels must follow the order of the tab captions, because a tab's index picks its panel.
    tabs.Add<SettingsTabsView>(*tabs, std::vector{&graphics.GetObject(), &controls.GetObject()});
}

}
