#pragma once

#include <span>

#include "engine/inject/container.h"
#include "engine/ui/canvas.h"
#include "game/app/settings/controls_settings_service.h"

namespace Orvandel::Games::Player::Input {

class IControlsHudAppearanceView {
public:
    virtual ~IControlsHudAppearanceView() = default;

    virtual void Apply(float opacity, float scale) = 0;
};

// Scales a button whole, and a stick only in its looks: the zone that takes the finger stays as it was laid out.
class ControlsHudAppearanceView : public Engine::Component, public IControlsHudAppearanceView {
public:
    // Every scale starts from the layout as it is now, so changes never compound.
    ControlsHudAppearanceView(Engine::CanvasGroup& canvasGroup, std::span<Engine::UiRect* const> buttons,
                              std::span<Engine::UiRect* const> sticks);

    void Apply(float opacity, float scale) override;

private:
    struct RectLayout {
        explicit RectLayout(Engine::UiRect& rect);

        Engine::Handle<Engine::UiRect> Rect;
        Engine::Vec2 Position;
        Engine::Vec2 Size;
        Engine::Vec3 Scale;
        Engine::Vec2 AnchorMin;
        Engine::Vec2 AnchorMax;
    };

    static void ScaleGeometry(const RectLayout& layout, float scale);
    static void ScaleStick(const RectLayout& layout, float scale);

    Engine::CanvasGroup& _canvasGroup;
    std::vector<RectLayout> _buttonLayouts;
    std::vector<RectLayout> _stickLayouts;
};

class ControlsHudAppearancePresenter final : public Engine::IInitializable, public Engine::IDisposable {
public:
    ControlsHudAppearancePresenter(IControlsHudAppearanceView& view, Settings::ControlsSettingsService& settings)
        : _view(view), _settings(settings) {}

    void Initialize() override;
    void Dispose() override { _settingsChanged.Reset(); }

private:
    void ApplyIfChanged();

    IControlsHudAppearanceView& _view;
    Settings::ControlsSettingsService& _settings;
    bool _isApplied = false;
    float _appliedOpacity = 0;
    float _appliedScale = 0;
    Engine::Subscription _settingsChanged;
};

}
