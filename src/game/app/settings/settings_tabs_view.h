/*
 * Keeps the panels in step with the lit tab by matching their positions, so both lists need the
 * same order.
 */
#pragma once

#include "engine/scene/object.h"
#include "game/app/settings/selected_button_style.h"

namespace Orvandel::UI::Settings {

// Shows the panel of the selected tab, which is the first whenever the page opens.
class SettingsTabsView final : public Engine::Component {
public:
    static constexpr int FIRST_TAB = 0;

    SettingsTabsView(Choice& tabs, std::vector<Engine::Object*> panels) : _tabs(tabs), _panels(std::move(panels)) {}

    void Select(int index) {
        for (int i = 0; Engine::Object * panel : _panels) panel->SetActive(i++ == index);
        // This raises no event, so the listener below does not call Select again. An index without
        // a panel would hide them all.
        SelectedButtonStyle::Apply(_tabs, index);
    }

    void OnCreate() override {
        _tabs.Changed.Listen(*this, [this](int index) { Select(index); });
    }
    void OnEnable() override { Select(FIRST_TAB); }

private:
    Choice& _tabs;
    std::vector<Engine::Object*> _panels;
};

}
