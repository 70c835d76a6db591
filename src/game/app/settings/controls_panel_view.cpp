/*
 * Translates in both directions between the row widgets and the presenter's interface: BindRows
 * turns row signals into view events, and Render writes a snapshot back into the rows. Choice rows
 * speak in indices, so both directions rely on the same index constants. Construct has to run
 * before OnCreate, which attaches through the presenter.
 */
#include "game/app/settings/controls_panel_view.h"

namespace Orvandel::UI::Settings {

void ControlsSettingsPanelView::Construct(std::unique_ptr<ControlsSettingsPanelPresenter> presenter,
                                          Engine::Input& input) {
    _presenter = std::move(presenter);
    // A phone may end a paused application without another word.
    input.PauseChanged.Listen(*this, [this](bool isPaused) {
        // A panel that is already disabled has raised Hidden in OnDisable and needs no second
        // save.
        if (isPaused && IsActiveAndEnabled()) Hidden.Raise();
    });
}

void ControlsSettingsPanelView::OnCreate() {
    BindRows();
    // Attach calls back into SetTouchOnlyRowsVisible and Render before it returns, so the rows
    // must be usable by now.
    _presenter->Attach(this);
}

void ControlsSettingsPanelView::BindRows() {
    _rows.lookSensitivity->Changed.Listen(*this, [this](float position) { LookSensitivityChanged.Raise(position); });
    _rows.hudOpacity->Changed.Listen(*this, [this](float position) { HudOpacityChanged.Raise(position); });
    _rows.hudScale->Changed.Listen(*this, [this](float position) { HudScaleChanged.Raise(position); });
    for (const auto& [toggle, row] : _rows.switches) {
        // The init-capture copies the toggle, so that each handler keeps its own after the loop
        // has moved on.
        row->Changed.Listen(*this,
                            [this, toggle = toggle](int index) { ToggleChanged.Raise(toggle, index == ON_INDEX); });
    }
    _rows.aimMode->Changed.Listen(
        *this, [this](int index) { AimModeChanged.Raise(index == AIM_HOLD_INDEX ? AimMode::Hold : AimMode::Toggle); });
    _rows.reset->Clicked.Listen(*this, [this] { ResetClicked.Raise(); });
}

void ControlsSettingsPanelView::Render(const ControlsSettingsSnapshot& snapshot) {
    _rows.lookSensitivity->SetValue(snapshot.LookSensitivity.Position, snapshot.LookSensitivity.Text);
    _rows.hudOpacity->SetValue(snapshot.HudOpacity.Position, snapshot.HudOpacity.Text);
    _rows.hudScale->SetValue(snapshot.HudScale.Position, snapshot.HudScale.Text);
    for (const auto& [toggle, row] : _rows.switches) row->SetValue(snapshot.IsOn(toggle) ? ON_INDEX : OFF_INDEX);
    _rows.aimMode->SetValue(snapshot.AimMode == AimMode::Toggle ? AIM_TOGGLE_INDEX : AIM_HOLD_INDEX);
    // With every setting at its default there is nothing to reset.
    _rows.reset->interactable = !snapshot.IsDefault;
}

// Hides rows and leaves their settings as they are. The presenter passes false for the desktop
// scheme.
void ControlsSettingsPanelView::SetTouchOnlyRowsVisible(bool visible) {
    // `at` throws if the row is missing, so the layout has to supply both of these switches.
    _rows.switches.at(ControlsToggle::AimAssist)->SetVisible(visible);
    _rows.switches.at(ControlsToggle::Haptics)->SetVisible(visible);
    _rows.hudOpacity->SetVisible(visible);
    _rows.hudScale->SetVisible(visible);
}

}
