/*
 * Splits the frame rate overlay into a component that writes the number, a view that can be
 * hidden, and a presenter that joins the view to the saved switch. The presenter sees both sides
 * through interfaces, so it depends on neither the scene nor the graphics settings.
 */
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "game/app/settings/game_graphics_settings.h"

namespace Orvandel {

class FPS_Counter final : public Engine::Component {
public:
    explicit FPS_Counter(Engine::Text& text) : _text(text) {}

    void OnUpdate() override;

private:
    // Borrowed; the text must live at least as long as this component.
    Engine::Text& _text;
};

}

namespace Orvandel::UI::Settings {

class IFpsCounterSetting {
public:
    virtual ~IFpsCounterSetting() = default;
    virtual bool IsEnabled() const = 0;
};

class GraphicsFpsCounterSetting final : public IFpsCounterSetting {
public:
    static constexpr std::string_view SETTING_TYPE = GameGraphicsSettings::FPS_COUNTER;
    static constexpr int ENABLED_VALUE = 1;

    explicit GraphicsFpsCounterSetting(const GameGraphicsSettings& settings) : _settings(settings) {}

    // Any stored value other than 1, including a missing one that loads as 0, means the counter is
    // off.
    bool IsEnabled() const override { return _settings.Load(SETTING_TYPE) == ENABLED_VALUE; }

private:
    const GameGraphicsSettings& _settings;
};

class IFpsCounterView {
public:
    virtual ~IFpsCounterView() = default;
    virtual void SetVisible(bool isVisible) = 0;
};

// Reads the switch when a view attaches; after that the settings page shows and hides the counter itself.
class FpsCounterPresenter {
public:
    explicit FpsCounterPresenter(const IFpsCounterSetting& setting) : _setting(setting) {}

    bool HasView() const { return _view != nullptr; }
    // Refuses while another view is attached.
    bool TryAttach(IFpsCounterView* view);
    void Detach(const IFpsCounterView* view);

private:
    const IFpsCounterSetting& _setting;
    // Not owned. The view clears it through `Detach` when it is destroyed, so the presenter is not
    // left with a dangling pointer.
    IFpsCounterView* _view = nullptr;
};

class FpsCounterView final : public Engine::Component, public IFpsCounterView {
public:
    void Construct(FpsCounterPresenter& presenter);
    // Switches the whole object, not just the text.
    void SetVisible(bool isVisible) override { GetObject().SetActive(isVisible); }
    void IgnoreTouches();

    // Needs `Construct` to have run. If another view is the attached one, the presenter ignores
    // the call.
    void OnDestroy() override { _presenter->Detach(this); }

private:
    FpsCounterPresenter* _presenter = nullptr;
};

FpsCounterView& BuildFpsCounter(Engine::Object& object);

}
