#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/app/settings/game_graphics_settings.h"
#include "game/app/ui/choice.h"

namespace Orvandel {

// A row of options bound to one graphics preference.
class SettingSwitcher final : public Engine::Component {
public:
    struct SettingOption {
        std::string name;
        int value;
    };

    // `choice` has a button for each of `options`.
    SettingSwitcher(Choice& choice, std::string_view settingType, std::vector<SettingOption> options)
        : _choice(choice), _settingType(settingType), _options(std::move(options)) {}

    // For the row of the FPS counter: shown exactly while the value is 1.
    Engine::Handle<Engine::Object> fpsCounter;

    void Construct(GameGraphicsSettings& settings) { _settings = &settings; }
    void SetOption(int value);
    void LoadCurrentSetting();

    void OnStart() override;

private:
    Choice& _choice;
    std::string _settingType;
    std::vector<SettingOption> _options;
    GameGraphicsSettings* _settings = nullptr;
};

// The highlight of the quality buttons, which stand in the order of the tiers.
class SwiperButtons final : public Engine::Component {
public:
    explicit SwiperButtons(Choice& buttons) : _buttons(buttons) {}

    void Construct(GameGraphicsSettings& settings) { _settings = &settings; }
    // The index is clamped to the buttons.
    void SwipeButton(int indexButton);

    void OnStart() override;

private:
    Choice& _buttons;
    GameGraphicsSettings* _settings = nullptr;
};

class QualtySetting final : public Engine::Component {
public:
    void Construct(GameGraphicsSettings& settings) { _settings = &settings; }
    void SetQualty(int indexQualty) { _settings->Set(GameGraphicsSettings::QUALITY, indexQualty); }

private:
    GameGraphicsSettings* _settings = nullptr;
};

}
