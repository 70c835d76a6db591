/*
 * Passes clicks on the quit button from view to presenter, and shows the button only under the
 * desktop control scheme.
 */
#include "game/app/settings/quit_game.h"

namespace Orvandel::UI::Settings {

void QuitGamePresenter::Attach(QuitGameView& view) {
    _view = &view;
    _clicked = view.Clicked.Subscribe([this] { OnQuitClicked(); });
    view.SetVisible(_scheme.IsDesktop());
}

void QuitGamePresenter::Detach(const QuitGameView& view) {
    // A view that is not the attached one must not cut the current subscription.
    if (&view != _view) return;
    _clicked.Reset();
    _view = nullptr;
}

void QuitGameView::OnCreate() {
    _button.Clicked.Listen(*this, [this] { Clicked.Raise(); });
    _presenter->Attach(*this);
}

}
