/*
 * Forwards the player's input from a row's control to the row's own event. Values written back
 * through SetValue raise nothing, so a listener may call it without starting a loop.
 */
#include "game/app/settings/settings_rows.h"

#include "game/app/settings/selected_button_style.h"

namespace Orvandel::UI::Settings {

void SettingsSliderRowView::OnCreate() {
    // The raw value is ignored, since listeners are promised a position from 0 to 1.
    _slider.Changed.Listen(*this, [this](float) { Changed.Raise(_slider.NormalizedValue()); });
}

void SettingsSliderRowView::SetValue(float position, std::string_view text) {
    _slider.SetNormalizedValueWithoutNotify(position);
    _value.SetText(text);
}

void SettingsChoiceRowView::OnCreate() {
    _options.Changed.Listen(*this, [this](int index) { Changed.Raise(index); });
}

void SettingsChoiceRowView::SetValue(int index) {
    SelectedButtonStyle::Apply(_options, index);
}

}
