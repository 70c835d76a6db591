/*
 * Builds the rows from top to bottom in one scrolling list, gathers pointers to them and hands
 * these to the panel view, which is added last. The view walks the switches map by toggle, so an
 * on/off row needs no wiring here beyond its entry.
 */
#include "game/app/settings/controls_panel_layout.h"

#include "game/app/settings/controls_panel_view.h"
#include "game/app/settings/controls_settings_texts.h"

namespace Orvandel {
namespace {

using namespace UI::Settings;
namespace Texts = ControlsSettingsTexts;

constexpr float ROW_GAP = 14;

// The name goes to the slider itself, while the row view sits on the root of the row.
SettingsSliderRowView* SliderRow(Widget list, const char* name, const char* caption) {
    const SliderRowParts parts = UiKit::SliderRow(list, caption);
    parts.slider.Named(name);
    return &parts.root.Add<SettingsSliderRowView>(parts);
}

// The order of the options decides the index that the row reports. The default pair gives Off 0
// and On 1, as the view's OFF_INDEX and ON_INDEX expect.
SettingsChoiceRowView* ChoiceRow(Widget list, const std::string& name, const char* caption,
                                 const std::vector<std::string>& options = {Texts::OFF, Texts::ON}) {
    const ChoiceRowParts parts = UiKit::ChoiceRow(list, caption, options);
    // The option buttons of one row share its name, so the name alone does not tell Off from On.
    for (const Choice::Option& option : parts.choice->Options()) option.button->GetObject().SetName(name);
    return &parts.root.Add<SettingsChoiceRowView>(parts);
}

}

Widget BuildControlsPanel(Widget parent) {
    using enum ControlsToggle;
    const auto [root, list] = UiKit::ScrollColumn(parent, ROW_GAP);
    ControlsSettingsPanelView::Rows rows;
    rows.lookSensitivity = SliderRow(list, "LookSensitivity", Texts::LOOK_SENSITIVITY);
    rows.switches[InvertY] = ChoiceRow(list, "InvertY", Texts::INVERT_Y);
    rows.switches[AutoJump] = ChoiceRow(list, "AutoJump", Texts::AUTO_JUMP);
    rows.switches[AutoFire] = ChoiceRow(list, "AutoFire", Texts::AUTO_FIRE);
    // Hold has to stay first: the view reads index 0 as Hold.
    rows.aimMode = ChoiceRow(list, "AimMode", Texts::AIM_MODE, {Texts::AIM_HOLD, Texts::AIM_TOGGLE});
    rows.switches[AimAssist] = ChoiceRow(list, "AimAssist", Texts::AIM_ASSIST);
    rows.switches[CameraMotion] = ChoiceRow(list, "CameraMotion", Texts::CAMERA_MOTION);
    rows.hudOpacity = SliderRow(list, "HudOpacity", Texts::HUD_OPACITY);
    rows.hudScale = SliderRow(list, "HudScale", Texts::HUD_SCALE);
    rows.switches[Haptics] = ChoiceRow(list, "Haptics", Texts::HAPTICS);

    const Widget footer = list.Child("Footer").FitHeight().Row().Along(Engine::Align::End);
    rows.reset = UiKit::WithIcon(UiKit::Button(footer, Texts::RESET), "refresh");
    // The rows are moved away here, so all of them must be filled by now; the view uses the
    // pointers without a null test.
    root.Named("ControlsPanel").Add<ControlsSettingsPanelView>(std::move(rows));
    return root;
}

}
