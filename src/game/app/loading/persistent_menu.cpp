/*
 * Closes the kept menu while a map loads and opens it again when a transition ends anywhere but on
 * a map. The canvas attaches in Construct and detaches in OnDestroy, and both tell the scene flow
 * whether a menu is alive, which decides if the menu scene must be loaded again.
 */
#include "game/app/loading/persistent_menu.h"

#include "engine/render/video_memory.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/app/loading/loading_screen_service.h"
#include "game/app/loading/scene_flow_service.h"

namespace Orvandel::Loading {

bool PersistentMenuPresenter::TryAttach(Engine::Sender, IPersistentMenuView* view) {
    if (!view || (_view && _view != view)) return false;
    // Set before the call below, which raises the event that OnSceneFlowChanged listens to.
    _view = view;
    _sceneFlow.SetPersistentMenu(this, true);
    return true;
}

void PersistentMenuPresenter::Detach(Engine::Sender, const IPersistentMenuView* view) {
    if (!view || view != _view) return;
    _view = nullptr;
    _sceneFlow.SetPersistentMenu(this, false);
}

void PersistentMenuPresenter::Initialize() {
    _wasLoading = _sceneFlow.IsLoading();
    _flowChanged = _sceneFlow.OnSceneFlowChangedEvent.Subscribe([this](Engine::Sender) { OnSceneFlowChanged(); });
}

void PersistentMenuPresenter::OnSceneFlowChanged() {
    const bool isLoading = _sceneFlow.IsLoading();
    // The event also comes for an attach or a detach, so only the step from loading to idle counts
    // as an end. The exchange runs before the view check to keep the flag right while no view is
    // attached.
    const bool hasJustEnded = std::exchange(_wasLoading, isLoading) && !isLoading;
    if (!_view) return;

    if (_sceneFlow.Target() == SceneFlowTarget::Map) {
        if (isLoading) _view->Close();
        return;
    }
    // A failed map load restores the earlier target, so a menu that was closed for it opens again
    // here.
    if (!hasJustEnded) return;
    _view->Open();

    // A menu that survived runs no start-up, which is what hides the overlay after a fresh load.
    if (_sceneFlow.Target() != SceneFlowTarget::MenuShell) return;
    _loading.TryReport(this, LoadingSteps::READY_PROGRESS, LoadingSteps::READY_LABEL);
    _loading.Hide(this);
}

}

namespace Orvandel {

void UI_MenuCanvas::Construct(Loading::PersistentMenuPresenter& presenter) {
    _presenter = &presenter;
    presenter.TryAttach(this, this);
}

void UI_MenuCanvas::Open() {
    MainMenu->SetActive(true);
    GetWorld().Get<Engine::VideoMemory>().isKeptSceneHidden = false;
}

// Its pictures make room for the map's while it loads.
void UI_MenuCanvas::Close() {
    MainMenu->SetActive(false);
    GetWorld().Get<Engine::VideoMemory>().isKeptSceneHidden = true;
}

void UI_MenuCanvas::OnDestroy() {
    _presenter->Detach(this, this);
}

}
