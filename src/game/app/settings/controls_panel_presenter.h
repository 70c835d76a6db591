/*
 * Sets the contract between the controls panel and its logic. The view raises events with bare
 * positions and choices, and the presenter answers with whole snapshots that are ready to draw.
 * The settings service is known to the presenter alone, which serves one view at a time.
 */
#pragma once

#include <string>

#include "engine/core/event.h"
#include "game/app/settings/control_scheme.h"
#include "game/app/settings/controls_settings_service.h"

namespace Orvandel::UI::Settings {

using Orvandel::Settings::AimMode;

// Key of the on/off rows. A new entry needs a case in both IsOn and TrySetToggle, or it reads as
// off and sets nothing, and a row in the panel layout.
enum class ControlsToggle { InvertY, AutoJump, AutoFire, AimAssist, CameraMotion, Haptics };

struct SettingsSliderState {
    float Position = 0;  // 0 to 1
    std::string Text;
};

// Everything the panel draws, taken together, so that the view never has to ask for a single
// setting.
struct ControlsSettingsSnapshot {
    bool IsOn(ControlsToggle toggle) const;

    SettingsSliderState LookSensitivity, HudOpacity, HudScale;
    bool IsInvertY, IsAutoJumpEnabled, IsAutoFireEnabled;
    Orvandel::Settings::AimMode AimMode;
    // IsDefault is no row of its own: it decides whether the reset button can be pressed.
    bool IsAimAssistEnabled, IsCameraMotionEnabled, IsHapticsEnabled, IsDefault;
};

class IControlsSettingsPanelView {
public:
    virtual ~IControlsSettingsPanelView() = default;

    // Sliders report their position, from 0 to 1.
    Engine::Event<float> LookSensitivityChanged, HudOpacityChanged, HudScaleChanged;
    Engine::Event<ControlsToggle, bool> ToggleChanged;
    Engine::Event<AimMode> AimModeChanged;
    // Hidden asks for a save, and can come more than once while the view is attached, as a pause
    // raises it too.
    Engine::Event<> ResetClicked, Hidden;

    virtual void Render(const ControlsSettingsSnapshot& snapshot) = 0;
    // Called once for each attached view, before its first Render.
    virtual void SetTouchOnlyRowsVisible(bool visible) = 0;
};

// Every panel has its own. A switch is flushed to the disk at once; a slider, which changes many times in one drag,
// when the panel is hidden.
class ControlsSettingsPanelPresenter {
public:
    ControlsSettingsPanelPresenter(Orvandel::Settings::ControlsSettingsService& settings,
                                   const Platform::ControlSchemeService& scheme)
        : _settings(settings), _isDesktop(scheme.IsDesktop()) {}

    // Replaces the attached view.
    void Attach(IControlsSettingsPanelView* view);
    void Detach(const IControlsSettingsPanelView* view);

    ControlsSettingsSnapshot TakeSnapshot() const;

private:
    void OnLookSensitivityChanged(float position);
    void OnHudOpacityChanged(float position);
    void OnHudScaleChanged(float position);
    void OnToggleChanged(ControlsToggle toggle, bool value);
    void OnAimModeChanged(AimMode mode);
    void OnResetClicked();
    // Passes on the service's answer, or false for a value that is none of the enumerators.
    bool TrySetToggle(ControlsToggle toggle, bool value);
    void SnapToStepIfUnchanged(bool isChanged);
    void Render();

    // Held by reference, so the service must outlive the presenter. The scheme is read once, in
    // the constructor, and not kept.
    Orvandel::Settings::ControlsSettingsService& _settings;
    bool _isDesktop;
    // Not owned. The panel view owns its presenter and detaches itself when destroyed.
    IControlsSettingsPanelView* _view = nullptr;
    Engine::Subscriptions _subscriptions;
};

}
