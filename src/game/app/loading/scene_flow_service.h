#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/sender.h"

namespace Orvandel {
class GameMenuInfo;
}

namespace Orvandel::Session {
class GameSessionService;
}

namespace Orvandel::Loading {

class ISceneFlowHost;
class LoadingScreenService;

// Where the flow is going, or last arrived. MenuShell is the empty scene behind a menu that survived a match.
enum class SceneFlowTarget { None, Map, Menu, MenuShell };

// The only way to change scene, always behind the loading overlay. The way out of a map leads through the shell scene,
// so that one map's memory is free before the next scene takes its own.
class SceneFlowService {
public:
    static constexpr const char* MENU_SCENE = "Menu";
    static constexpr const char* MENU_SHELL_SCENE = "MenuShell";

    SceneFlowService(LoadingScreenService& loading, Session::GameSessionService& session, ISceneFlowHost& host)
        : _loading(loading), _session(session), _host(host) {}

    // When a transition starts or ends, and when the menu canvas attaches or detaches.
    Engine::Event<Engine::Sender> OnSceneFlowChangedEvent;

    bool IsLoading() const { return _isLoading; }
    SceneFlowTarget Target() const { return _target; }
    bool HasPersistentMenu() const { return _hasPersistentMenu; }

    // These refuse, and change nothing, during another transition and when a scene on the way is missing.
    bool TryLoadMenu(Engine::Sender sender);
    bool TryLoadMap(Engine::Sender sender, const GameMenuInfo* map);
    bool TryReloadMap(Engine::Sender sender);

    void SetPersistentMenu(Engine::Sender sender, bool isAlive);

private:
    // The stretch of the loading bar that one scene fills.
    struct Segment {
        float from, to;
        std::string_view label;
    };

    bool IsInBuild(const std::string& sceneName) const;
    void BeginTransition(SceneFlowTarget target);
    void EndTransition();
    void Abort(const std::string& sceneName);

    Engine::Routine Transition(Engine::Routine route);
    Engine::Routine MenuRoute();
    Engine::Routine MapRoute(std::string sceneName);
    Engine::Routine LoadShellAndUnload(std::string_view label);
    Engine::Routine LoadScene(std::string sceneName, Segment segment);

    LoadingScreenService& _loading;
    Session::GameSessionService& _session;
    ISceneFlowHost& _host;
    SceneFlowTarget _target = SceneFlowTarget::None;
    // The last place that the running transition really got to, which is where a failed load leaves the player.
    SceneFlowTarget _reachedTarget = SceneFlowTarget::None;
    bool _isLoading = false;
    bool _isAborted = false;
    bool _hasPersistentMenu = false;
};

}
