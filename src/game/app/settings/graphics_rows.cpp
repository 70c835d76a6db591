/*
 * Connects option buttons to the graphics settings: a click stores a value, and a change of
 * settings refreshes the highlighted option.
 */
#include "game/app/settings/graphics_rows.h"

#include "game/app/settings/selected_button_style.h"

namespace Orvandel {

void SettingSwitcher::OnStart() {
    _choice.Changed.Listen(*this, [this](int index) { SetOption(_options[index].value); });
    // A new quality tier brings its own defaults for the other rows.
    _settings->Changed.Listen(*this, [this] { LoadCurrentSetting(); });
    LoadCurrentSetting();
}

void SettingSwitcher::SetOption(int value) {
    _settings->Set(_settingType, value);
    if (fpsCounter) fpsCounter->SetActive(value == 1);
}

void SettingSwitcher::LoadCurrentSetting() {
    // Buttons are addressed by position and settings by value, so the saved value is looked up
    // among the options.
    const auto current = std::ranges::find(_options, _settings->Load(_settingType), &SettingOption::value);
    UI::Settings::SelectedButtonStyle::Apply(_choice, static_cast<int>(current - _options.begin()));
}

void SwiperButtons::OnStart() {
    const int tier = _settings->Load(GameGraphicsSettings::QUALITY);
    _settings->ApplyQuality(tier);
    // Selecting the level has just overwritten the separate choices, so they are put back.
    _settings->ReapplyGranular();
    // Tiers start at 1 and buttons at 0: tier 3 selects button 2, and a value below 1 selects the
    // first.
    SwipeButton(std::max(tier, 1) - 1);
}

void SwiperButtons::SwipeButton(int indexButton) {
    const int count = static_cast<int>(_buttons.Options().size());
    if (count > 0) _buttons.SetSelected(std::clamp(indexButton, 0, count - 1));
}

}
