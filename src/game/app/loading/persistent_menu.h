#pragma once

#include "engine/core/event.h"
#include "engine/core/sender.h"
#include "engine/inject/container.h"
#include "engine/scene/component.h"

namespace Orvandel::Loading {

class LoadingScreenService;
class SceneFlowService;

class IPersistentMenuView {
public:
    virtual ~IPersistentMenuView() = default;

    virtual void Open() = 0;
    virtual void Close() = 0;
};

// The menu is built once per run: this closes it for a match and opens it again afterwards.
class PersistentMenuPresenter final : public Engine::IInitializable, public Engine::IDisposable {
public:
    PersistentMenuPresenter(SceneFlowService& sceneFlow, LoadingScreenService& loading)
        : _sceneFlow(sceneFlow), _loading(loading) {}

    bool HasView() const { return _view != nullptr; }
    // Refuses while another view is attached.
    bool TryAttach(Engine::Sender sender, IPersistentMenuView* view);
    void Detach(Engine::Sender sender, const IPersistentMenuView* view);

    void Initialize() override;
    void Dispose() override { _flowChanged.Reset(); }

private:
    void OnSceneFlowChanged();

    SceneFlowService& _sceneFlow;
    LoadingScreenService& _loading;
    IPersistentMenuView* _view = nullptr;
    Engine::Subscription _flowChanged;
    bool _wasLoading = false;
};

}

namespace Orvandel {

// Belongs on the menu's root, which is kept across loads and stays active.
class UI_MenuCanvas final : public Engine::Component, public Loading::IPersistentMenuView {
public:
    // Everything that must not be seen during a match.
    Engine::Handle<Engine::Object> MainMenu;

    void Construct(Loading::PersistentMenuPresenter& presenter);

    void Open() override;
    void Close() override;
    void OnDestroy() override;

private:
    Loading::PersistentMenuPresenter* _presenter = nullptr;
};

}
