/*
 * Connects a quit button to the platform's quit call through a view, which carries the click event
 * and can hide its own object, and a presenter, which points at one view at a time. The view hands
 * itself to Detach when it is destroyed and does not check the pointer, so Construct must have
 * supplied the presenter before then.
 */
#pragma once

#include "engine/platform/platform.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "game/app/settings/control_scheme.h"

namespace Orvandel::UI::Settings {

class QuitGameView;

// Offers to quit on the desktop only: a phone has its own way out.
class QuitGamePresenter {
public:
    QuitGamePresenter(const Platform::ControlSchemeService& scheme, Engine::Platform& platform)
        : _scheme(scheme), _platform(platform) {}

    // Replaces the attached view.
    void Attach(QuitGameView& view);
    void Detach(const QuitGameView& view);
    void OnQuitClicked() { _platform.Quit(); }

private:
    const Platform::ControlSchemeService& _scheme;
    Engine::Platform& _platform;
    // Null until a view is attached.
    QuitGameView* _view = nullptr;
    Engine::Subscription _clicked;
};

class QuitGameView final : public Engine::Component {
public:
    explicit QuitGameView(Engine::Button& button) : _button(button) {}

    Engine::Event<> Clicked;

    void Construct(QuitGamePresenter& presenter) { _presenter = &presenter; }
    void SetVisible(bool isVisible) { GetObject().SetActive(isVisible); }

    void OnCreate() override;
    void OnDestroy() override { _presenter->Detach(*this); }

private:
    Engine::Button& _button;
    QuitGamePresenter* _presenter = nullptr;
};

}
