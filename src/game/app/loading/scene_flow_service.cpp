/*
 * Moves the game between the menu and the maps, one transition at a time. A request is checked
 * first; then the state is set, the overlay shown, the listeners told and a route run by the host.
 * Routes pass through the shell scene when there is a map to leave or a menu to keep. _target is
 * where the flow is heading, and _reachedTarget is where it falls back to if a scene fails to
 * load.
 */
#include "game/app/loading/scene_flow_service.h"

#include "engine/core/log.h"
#include "game/app/loading/loading_screen_service.h"
#include "game/app/loading/scene_flow_host.h"
#include "game/app/session/game_session_service.h"
#include "game/data/catalog/game_menu_info.h"

namespace Orvandel::Loading {

using namespace Engine;
using namespace LoadingSteps;

bool SceneFlowService::TryLoadMenu(Sender sender) {
    if (_isLoading) return false;
    // Both scenes are looked up before either result is used, so the log names each one that is
    // absent.
    const bool hasMenu = IsInBuild(MENU_SCENE);
    const bool hasShell = IsInBuild(MENU_SHELL_SCENE);
    if (!hasMenu || !hasShell) return false;

    // Read now, because BeginTransition overwrites _target.
    const bool isLeavingMap = _target == SceneFlowTarget::Map;
    BeginTransition(SceneFlowTarget::Menu);
    _session.Clear(this);
    // Shown before the route starts, since reports to a hidden overlay are refused.
    _loading.Show(this, isLeavingMap ? MENU_RETURN_LABEL : MENU_SCENE_LABEL, LoadingContext::None());
    OnSceneFlowChangedEvent.Raise(sender);
    _host.Run(Transition(MenuRoute()));
    return true;
}

bool SceneFlowService::TryLoadMap(Sender sender, const GameMenuInfo* map) {
    if (_isLoading || !map || map->NameScene().empty() || !IsInBuild(map->NameScene())) return false;
    // Going from map to map passes through the shell, so that scene is needed too.
    if (_target == SceneFlowTarget::Map && !IsInBuild(MENU_SHELL_SCENE)) return false;

    BeginTransition(SceneFlowTarget::Map);
    _loading.Show(this, MAP_SCENE_LABEL, {map});
    OnSceneFlowChangedEvent.Raise(sender);
    _host.Run(Transition(MapRoute(map->NameScene())));
    return true;
}

bool SceneFlowService::TryReloadMap(Sender sender) {
    return TryLoadMap(sender, _session.SelectedMap());
}

void SceneFlowService::SetPersistentMenu(Sender sender, bool isAlive) {
    _hasPersistentMenu = isAlive;
    OnSceneFlowChangedEvent.Raise(sender);
}

bool SceneFlowService::IsInBuild(const std::string& sceneName) const {
    if (_host.IsSceneInBuild(sceneName)) return true;
    Log::Error("[SceneFlow] Сцены «{}» нет в Build Settings — переход отменён.", sceneName);
    return false;
}

void SceneFlowService::BeginTransition(SceneFlowTarget target) {
    // The old target is where the last transition ended, so it becomes the place to fall back to.
    _reachedTarget = std::exchange(_target, target);
    _isLoading = true;
    _isAborted = false;
    // A paused match must not carry its frozen time into the next scene.
    _host.ResetTimeScale();
}

void SceneFlowService::EndTransition() {
    _isLoading = false;
    OnSceneFlowChangedEvent.Raise(this);
}

// This does not stop a route by itself: the routes check _isAborted before going on to a step that
// depends on the load.
void SceneFlowService::Abort(const std::string& sceneName) {
    _isAborted = true;
    _target = _reachedTarget;
    _loading.Hide(this);
    Log::Error("[SceneFlow] Сцена «{}» не загрузилась — переход отменён.", sceneName);
}

Routine SceneFlowService::Transition(Routine route) {
    try {
        co_await std::move(route);
    } catch (...) {
        // Without this a throw would leave _isLoading set, and later requests would be refused.
        EndTransition();
        throw;
    }
    EndTransition();
}

Routine SceneFlowService::MenuRoute() {
    float from = 0;
    if (_hasPersistentMenu || _reachedTarget == SceneFlowTarget::Map) {
        co_await LoadShellAndUnload(MENU_RETURN_LABEL);
        if (_isAborted) co_return;
        if (_hasPersistentMenu) {
            // The kept menu needs no scene of its own. This target tells the menu's presenter to
            // finish the bar and hide the overlay.
            _target = SceneFlowTarget::MenuShell;
            co_return;
        }
        // Both ends of the next segment are now 0.4, so the bar rests there while the menu scene
        // loads.
        from = UNLOAD_TO;
    }
    co_await LoadScene(MENU_SCENE, {from, MENU_SCENE_TO, MENU_SCENE_LABEL});
}

// The name is taken by value because a coroutine can outlive the string that its caller passed.
Routine SceneFlowService::MapRoute(std::string sceneName) {
    float from = 0;
    if (_reachedTarget == SceneFlowTarget::Map) {
        co_await LoadShellAndUnload(MAP_SCENE_LABEL);
        if (_isAborted) co_return;
        // Coming from a map, the shell takes 0 to 0.3, the unload ends at 0.4 and the new map
        // takes 0.4 to 0.7. Otherwise the map has 0 to 0.7 to itself.
        from = UNLOAD_TO;
    }
    co_await LoadScene(sceneName, {from, MAP_SCENE_TO, MAP_SCENE_LABEL});
}

Routine SceneFlowService::LoadShellAndUnload(std::string_view label) {
    co_await LoadScene(MENU_SHELL_SCENE, {0, SHELL_SCENE_TO, label});
    if (_isAborted) co_return;
    // The previous scene has been replaced, so a later failure must fall back to the shell.
    _reachedTarget = SceneFlowTarget::MenuShell;
    co_await _host.UnloadUnusedAssets();
    _loading.TryReport(this, UNLOAD_TO, UNLOAD_LABEL);
}

Routine SceneFlowService::LoadScene(std::string sceneName, Segment segment) {
    bool isLoaded = false;
    // Both callbacks refer to locals of this coroutine, which stay alive while it awaits the host.
    const auto onProgress = [&](float fraction) {
        _loading.TryReport(this, MapSegment(fraction, segment.from, segment.to), segment.label);
    };
    const auto onDone = [&](bool hasWorked) { isLoaded = hasWorked; };
    co_await _host.LoadSceneSingle(sceneName, onProgress, onDone);
    if (!isLoaded) Abort(sceneName);
}

}
