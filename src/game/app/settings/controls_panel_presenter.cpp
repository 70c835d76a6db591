/*
 * Stands between one panel view and the settings service. A view event becomes a setting value
 * that is offered to the service, and the service's change event then renders a fresh snapshot, so
 * the panel shows what is stored and not what was dragged. Slider positions pass through the rules
 * for range and step on the way. The traffic lasts from Attach to Detach, which fill and clear one
 * set of subscriptions.
 */
#include "game/app/settings/controls_panel_presenter.h"

#include "game/app/settings/controls_settings_texts.h"
#include "game/app/settings/look_sensitivity_rules.h"

namespace Orvandel::UI::Settings {
namespace {

namespace Look = Games::Player::LookSensitivityRules;
namespace Rules = Orvandel::Settings::ControlsSettingsRules;
using ControlsSettingsTexts::FormatPercent;

// Look sensitivity is a multiplier with conversions of its own, apart from the min-to-max mapping
// of the HUD sliders.
SettingsSliderState LookSensitivityState(float multiplier) {
    return {Look::ToSlider(multiplier), FormatPercent(Look::Percent(multiplier))};
}

// The text comes from the value, not from the position: in a range of 0.5 to 1.5, a value of 1
// puts the knob at 0.5, but the percent is worked out from 1.
SettingsSliderState PercentState(float value, float min, float max) {
    return {Rules::ToSlider(value, min, max), FormatPercent(Rules::Percent(value))};
}

}

bool ControlsSettingsSnapshot::IsOn(ControlsToggle toggle) const {
    switch (toggle) {
        case ControlsToggle::InvertY: return IsInvertY;
        case ControlsToggle::AutoJump: return IsAutoJumpEnabled;
        case ControlsToggle::AutoFire: return IsAutoFireEnabled;
        case ControlsToggle::AimAssist: return IsAimAssistEnabled;
        case ControlsToggle::CameraMotion: return IsCameraMotionEnabled;
        case ControlsToggle::Haptics: return IsHapticsEnabled;
    }
    // Reached only by a value that is none of the enumerators.
    return false;
}

void ControlsSettingsPanelPresenter::Attach(IControlsSettingsPanelView* view) {
    // Passing the current view makes this detach unconditional. Without it, attaching the same
    // view twice would handle each event twice. A null view therefore just leaves the presenter
    // detached.
    Detach(_view);
    if (!view) return;
    _view = view;

    // Binds `this` in front of a member handler, so that the event's own arguments fill the
    // remaining parameters.
    const auto follow = [this](auto& event, auto handler) {
        _subscriptions += event.Subscribe(std::bind_front(handler, this));
    };
    follow(view->LookSensitivityChanged, &ControlsSettingsPanelPresenter::OnLookSensitivityChanged);
    follow(view->HudOpacityChanged, &ControlsSettingsPanelPresenter::OnHudOpacityChanged);
    follow(view->HudScaleChanged, &ControlsSettingsPanelPresenter::OnHudScaleChanged);
    follow(view->ToggleChanged, &ControlsSettingsPanelPresenter::OnToggleChanged);
    follow(view->AimModeChanged, &ControlsSettingsPanelPresenter::OnAimModeChanged);
    follow(view->ResetClicked, &ControlsSettingsPanelPresenter::OnResetClicked);
    // This is where slider changes get saved, as their handlers do not call Save.
    _subscriptions += view->Hidden.Subscribe([this] { _settings.Save(); });
    // The sender is ignored on purpose of the display: a change made by another panel has to show
    // here too.
    _subscriptions += _settings.OnControlsSettingsChangedEvent.Subscribe([this](Engine::Sender) { Render(); });

    view->SetTouchOnlyRowsVisible(!_isDesktop);
    // The rows need a first picture, since no event comes until a setting changes.
    Render();
}

// A view that is no longer the attached one is ignored, so the late destruction of a replaced view
// cannot cut off its successor.
void ControlsSettingsPanelPresenter::Detach(const IControlsSettingsPanelView* view) {
    if (view != _view) return;
    _subscriptions.Clear();
    _view = nullptr;
}

ControlsSettingsSnapshot ControlsSettingsPanelPresenter::TakeSnapshot() const {
    return {.LookSensitivity = LookSensitivityState(_settings.LookSensitivity()),
            .HudOpacity = PercentState(_settings.HudOpacity(), Rules::MIN_HUD_OPACITY, Rules::MAX_HUD_OPACITY),
            .HudScale = PercentState(_settings.HudScale(), Rules::MIN_HUD_SCALE, Rules::MAX_HUD_SCALE),
            .IsInvertY = _settings.IsInvertY(),
            .IsAutoJumpEnabled = _settings.IsAutoJumpEnabled(),
            .IsAutoFireEnabled = _settings.IsAutoFireEnabled(),
            .AimMode = _settings.AimMode(),
            .IsAimAssistEnabled = _settings.IsAimAssistEnabled(),
            .IsCameraMotionEnabled = _settings.IsCameraMotionEnabled(),
            .IsHapticsEnabled = _settings.IsHapticsEnabled(),
            .IsDefault = _settings.IsDefault()};
}

void ControlsSettingsPanelPresenter::OnLookSensitivityChanged(float position) {
    SnapToStepIfUnchanged(_settings.TrySetLookSensitivity(this, Look::FromSlider(position)));
}

void ControlsSettingsPanelPresenter::OnHudOpacityChanged(float position) {
    const float opacity = Rules::FromSlider(position, Rules::MIN_HUD_OPACITY, Rules::MAX_HUD_OPACITY);
    SnapToStepIfUnchanged(_settings.TrySetHudOpacity(this, opacity));
}

void ControlsSettingsPanelPresenter::OnHudScaleChanged(float position) {
    const float scale = Rules::FromSlider(position, Rules::MIN_HUD_SCALE, Rules::MAX_HUD_SCALE);
    SnapToStepIfUnchanged(_settings.TrySetHudScale(this, scale));
}

// Saves whether or not the value changed; an accepted change is rendered through the service's
// event.
void ControlsSettingsPanelPresenter::OnToggleChanged(ControlsToggle toggle, bool value) {
    TrySetToggle(toggle, value);
    _settings.Save();
}

void ControlsSettingsPanelPresenter::OnAimModeChanged(AimMode mode) {
    _settings.TrySetAimMode(this, mode);
    _settings.Save();
}

void ControlsSettingsPanelPresenter::OnResetClicked() {
    _settings.TryResetToDefaults(this);
    _settings.Save();
}

bool ControlsSettingsPanelPresenter::TrySetToggle(ControlsToggle toggle, bool value) {
    switch (toggle) {
        case ControlsToggle::InvertY: return _settings.TrySetInvertY(this, value);
        case ControlsToggle::AutoJump: return _settings.TrySetAutoJump(this, value);
        case ControlsToggle::AutoFire: return _settings.TrySetAutoFire(this, value);
        case ControlsToggle::AimAssist: return _settings.TrySetAimAssist(this, value);
        case ControlsToggle::CameraMotion: return _settings.TrySetCameraMotion(this, value);
        case ControlsToggle::Haptics: return _settings.TrySetHaptics(this, value);
    }
    return false;
}

// An accepted change has been rendered already, by the service's event.
void ControlsSettingsPanelPresenter::SnapToStepIfUnchanged(bool isChanged) {
    // Needed when a drag ends within the same step. With a step of 0.05 and 0.80 stored, a drag to
    // 0.81 rounds back to 0.80: the service reports no change, and without this call the knob
    // would stay off its step.
    if (!isChanged) Render();
}

void ControlsSettingsPanelPresenter::Render() {
    // Without an attached view there is nothing to draw, and no snapshot is taken.
    if (_view) _view->Render(TakeSnapshot());
}

}
