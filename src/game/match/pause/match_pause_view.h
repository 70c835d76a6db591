/*
 * Separates what the pause logic needs, four click events and a few switches, from the widgets
 * that provide it. The view reports clicks and shows what it is told, but never changes the pause
 * itself.
 */
#pragma once

#include "game/app/ui/widget.h"

namespace Orvandel::Games::Match {

class IMatchPauseView {
public:
    virtual ~IMatchPauseView() = default;

    Engine::Event<> ResumeClicked;
    Engine::Event<> MenuClicked;
    Engine::Event<> SettingsClicked;
    Engine::Event<> BackClicked;

    virtual void ShowPanel(bool visible) = 0;
    // The settings take the menu's place.
    virtual void ShowSettings(bool visible) = 0;
    // For a resume, when the menu must not flash up in the fading panel.
    virtual void HideSettingsWithoutMenu() = 0;
    // Switches the quit button between its usual look and the question asked before leaving.
    virtual void SetMenuConfirm(bool isConfirming) = 0;
};

class MatchPauseView final : public Engine::Component, public IMatchPauseView {
public:
    static constexpr float FADE_SECONDS = 0.18f;
    static constexpr const char* MENU_CAPTION = "В меню";
    static constexpr const char* CONFIRM_CAPTION = "Точно выйти?";

    static MatchPauseView& Build(Widget parent);

    void ShowPanel(bool visible) override;
    void ShowSettings(bool visible) override;
    void HideSettingsWithoutMenu() override;
    void SetMenuConfirm(bool isConfirming) override;

private:
    void BuildMenu(Widget parent);
    void BuildSettings(Widget parent);

    // These pointers are null until Build has filled them, and the Show methods use them
    // unchecked, so the view should be made only through Build.
    Engine::CanvasGroup* _panel = nullptr;
    Engine::Object* _menu = nullptr;
    Engine::Object* _settingsPanel = nullptr;
    Engine::Button* _menuButton = nullptr;
    Engine::Text* _menuCaption = nullptr;
};

}
