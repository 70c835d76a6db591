#pragma once

#include "game/app/ui/ui_kit.h"

namespace Orvandel::UI::Settings {

class SettingsSliderRowView final : public Engine::Component {
public:
    explicit SettingsSliderRowView(const SliderRowParts& parts) : _slider(parts.slider), _value(parts.value) {}

    // The player moved the slider to this position, from 0 to 1.
    Engine::Event<float> Changed;

    // Raises nothing.
    void SetValue(float position, std::string_view text);
    void SetVisible(bool visible) { GetObject().SetActive(visible); }

    void OnCreate() override;

private:
    Engine::Slider& _slider;
    Engine::Text& _value;
};

class SettingsChoiceRowView final : public Engine::Component {
public:
    explicit SettingsChoiceRowView(const ChoiceRowParts& parts) : _options(parts.choice) {}

    // The player picked the option with this index.
    Engine::Event<int> Changed;

    // Raises nothing.
    void SetValue(int index);
    void SetVisible(bool visible) { GetObject().SetActive(visible); }

    void OnCreate() override;

private:
    Choice& _options;
};

}
