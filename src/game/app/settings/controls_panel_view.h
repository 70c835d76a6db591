/*
 * The component side of the controls panel. It gets its finished rows in the constructor and its
 * presenter later, through Construct, and then follows the component's life: it attaches on
 * creation, signals a save when disabled and detaches on destruction.
 */
#pragma once

#include <map>

#include "engine/input/input.h"
#include "game/app/settings/controls_panel_presenter.h"
#include "game/app/settings/settings_rows.h"

namespace Orvandel::UI::Settings {

class ControlsSettingsPanelView final : public Engine::Component, public IControlsSettingsPanelView {
public:
    /* These follow the order in which the layout lists the options: Off before On, and Hold before
       Toggle. */
    static constexpr int OFF_INDEX = 0, ON_INDEX = 1;
    static constexpr int AIM_HOLD_INDEX = 0, AIM_TOGGLE_INDEX = 1;

    /* Plain pointers to widgets that the panel does not own. The nulls must be replaced before
       OnCreate, which dereferences them. */
    struct Rows {
        SettingsSliderRowView* lookSensitivity = nullptr;
        SettingsSliderRowView* hudOpacity = nullptr;
        SettingsSliderRowView* hudScale = nullptr;
        std::map<ControlsToggle, SettingsChoiceRowView*> switches;
        SettingsChoiceRowView* aimMode = nullptr;
        Engine::Button* reset = nullptr;
    };

    explicit ControlsSettingsPanelView(Rows rows) : _rows(std::move(rows)) {}

    void Construct(std::unique_ptr<ControlsSettingsPanelPresenter> presenter, Engine::Input& input);

    void Render(const ControlsSettingsSnapshot& snapshot) override;
    void SetTouchOnlyRowsVisible(bool visible) override;

    void OnCreate() override;
    /* Leads to the presenter's Save, which stores what the sliders changed. */
    void OnDisable() override { Hidden.Raise(); }
    void OnDestroy() override { _presenter->Detach(this); }

private:
    void BindRows();

    Rows _rows;
    std::unique_ptr<ControlsSettingsPanelPresenter> _presenter;
};

}
