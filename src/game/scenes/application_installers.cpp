/*
 * Fills the scenes' containers with the services that the application runs on.
 * InstallEngineServices exposes what the world already owns, LoadingInstaller adds the loading
 * screen, the scene flow and a few settings services, and MenuSceneInstaller adds the player's
 * data, push notifications, the session and the controls. The bindings lean on each other across
 * the installers, so one that is removed here can leave a service elsewhere without an argument.
 */
#include "game/scenes/application_installers.h"

#include "engine/assets/assets.h"
#include "engine/core/wall_clock.h"
#include "engine/input/input.h"
#include "engine/platform/ad_mediation_stand_in.h"
#include "engine/platform/java_bridge_stand_in.h"
#include "engine/platform/platform.h"
#include "engine/platform/push_messaging_stand_in.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics_settings.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/app/loading/loading_screen_view.h"
#include "game/app/loading/persistent_menu.h"
#include "game/app/loading/scene_flow_host.h"
#include "game/app/loading/scene_flow_service.h"
#include "game/app/push/push_notification_service.h"
#include "game/app/session/game_session_service.h"
#include "game/app/settings/controls_installer.h"
#include "game/app/settings/controls_panel_presenter.h"
#include "game/app/settings/fps_counter.h"
#include "game/app/settings/quit_game.h"
#include "game/data/data_installer.h"

namespace Orvandel {
namespace {

using Engine::Container;
using Engine::Scene;

// Interface is the type that services ask for, and Resident the type under which the world keeps
// the object. The container gets a reference to the world's own object, so all scenes share it.
template <class Interface, class Resident = Interface>
void BindFromWorld(Scene& scene) {
    scene.GetContainer().BindInstance<Interface>(scene.GetWorld().Get<Resident>());
}

void BindLoadingScreen(Scene& scene) {
    using namespace Loading;
    Container& container = scene.GetContainer();
    Engine::Object& view = scene.CreateObject(LoadingInstaller::VIEW_OBJECT_NAME);
    // Bound under its interface, which is how LoadingScreenService asks for it. The presenter
    // below takes the engine's clock itself.
    container.Bind<UnscaledClock, Engine::Clock>().As<IUnscaledClock>();
    container.Bind<LoadingScreenService, IUnscaledClock>().InLoops();
    container.BindInstance<ILoadingScreenView>(BuildLoadingScreen(view));
    container.Bind<LoadingScreenPresenter, LoadingScreenService, ILoadingScreenView, Engine::Clock>().InLoops();
}

void BindSceneFlow(Scene& scene) {
    using namespace Loading;
    Container& container = scene.GetContainer();
    Engine::Object& host = scene.CreateObject(LoadingInstaller::SCENE_FLOW_HOST_NAME);
    // The host is a component on an object of this scene, so that object must live as long as the
    // scene flow uses it.
    container.BindInstance<ISceneFlowHost>(host.Add<SceneFlowHost>());
    // GameSessionService is bound by MenuSceneInstaller and not here, so the scene flow can be
    // made only where the bindings of both can be found.
    container.Bind<SceneFlowService, LoadingScreenService, Session::GameSessionService, ISceneFlowHost>().Eager();
}

void BindPersistentMenu(Container& container) {
    using namespace Loading;
    container.Bind<PersistentMenuPresenter, SceneFlowService, LoadingScreenService>().InLoops();
}

void BindQuitGame(Container& container) {
    container.Bind<UI::Settings::QuitGamePresenter, Platform::ControlSchemeService, Engine::Platform>();
}

void BindFpsCounter(Scene& scene) {
    using namespace UI::Settings;
    Container& container = scene.GetContainer();
    container.Bind<GameGraphicsSettings, Engine::Preferences, Engine::Platform, Engine::GraphicsSettings>();
    // The presenter knows only the interface, so the setting can be kept elsewhere without a
    // change to it.
    container.Bind<GraphicsFpsCounterSetting, GameGraphicsSettings>().As<IFpsCounterSetting>();
    container.Bind<FpsCounterPresenter, IFpsCounterSetting>();
    container.BindInstance(BuildFpsCounter(scene.CreateObject("FPS Counter")));
}

void BindControlsSettingsPanel(Container& container) {
    // Transient, so each request makes a new presenter and a panel that is opened again does not
    // inherit the old one's state.
    container.BindTransient<UI::Settings::ControlsSettingsPanelPresenter, Settings::ControlsSettingsService,
                            Platform::ControlSchemeService>();
}

}

void InstallEngineServices(Scene& scene) {
    BindFromWorld<Engine::Assets>(scene);
    BindFromWorld<Engine::Files>(scene);
    BindFromWorld<Engine::Preferences>(scene);
    BindFromWorld<Engine::Platform>(scene);
    BindFromWorld<Engine::Screen>(scene);
    BindFromWorld<Engine::Input>(scene);
    BindFromWorld<Engine::WallClock>(scene);
    BindFromWorld<Engine::GraphicsSettings>(scene);
    // For these three the type asked for differs from the type the world holds; a change of
    // implementation touches only the second name.
    BindFromWorld<Engine::AdMediation, Engine::AdMediationStandIn>(scene);
    BindFromWorld<Engine::PushMessaging, Engine::PushMessagingStandIn>(scene);
    BindFromWorld<Engine::JavaBridge, Engine::JavaBridgeStandIn>(scene);
}

void Loading::LoadingInstaller::Install(Scene& scene) {
    BindLoadingScreen(scene);
    BindSceneFlow(scene);
    BindPersistentMenu(scene.GetContainer());
    BindQuitGame(scene.GetContainer());
    BindFpsCounter(scene);
    BindControlsSettingsPanel(scene.GetContainer());
}

void MenuSceneInstaller::Install(Scene& scene) {
    Container& container = scene.GetContainer();
    InstallPlayerData(container);
    // The platform and the messaging come from InstallEngineServices, whose bindings must be
    // within reach of this container.
    container.Bind<Notification::PushNotificationService, Engine::Platform, Engine::PushMessaging>().InLoops();
    container.Bind<Session::GameSessionService>().Eager();
    InstallControls(container);
}

}
