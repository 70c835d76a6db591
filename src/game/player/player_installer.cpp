/*
 * Registers the player's services and components in a map scene, one group per function.
 * Components are bound through the scene, and plain services and presenters through its container,
 * where the template arguments after the first name the types each one is given. The groups lean
 * on each other: PlayerControlsGate is bound by one group and used by the input and lock groups,
 * and PlayerControllerManager is bound with the locks and used again for haptics. Views are bound
 * under an interface, so their consumers ask for that and not for the concrete class.
 */
#include "game/player/player_installer.h"

#include "engine/assets/assets.h"
#include "game/player/boost/boost_button.h"
#include "game/player/health/catch_reactions.h"
#include "game/player/input/application_focus_lock.h"
#include "game/player/input/desktop_cursor_service.h"
#include "game/player/input/desktop_input_reader.h"
#include "game/player/look/player_look.h"
#include "game/player/touch/controls_hud_appearance.h"
#include "game/player/touch/player_hud_input_view.h"

namespace Orvandel::Games::Player {
namespace {

using namespace Input;
using Engine::Container;
using Engine::Scene;
using Platform::ControlSchemeService;
using Settings::ControlsSettingsService;

// Gives the desktop reader an explicit place in the loops. The other InLoops calls here pass no
// order and follow the sequence of binding.
constexpr int DESKTOP_INPUT_ORDER = -100;

// The choice is made once, while binding, so ControlSchemeService must be resolvable by then.
// PlayerInputSource asks for an IPlayerDesktopInput on either scheme, which is why the touch
// branch binds a NullDesktopInput instead of nothing. Only the real reader joins the loops.
void BindDesktopInput(Container& container) {
    if (container.Resolve<ControlSchemeService>().IsDesktop()) {
        container.Bind<DesktopInputReader, Engine::Input>().As<IPlayerDesktopInput>().InLoops(DESKTOP_INPUT_ORDER);
    } else {
        container.Bind<NullDesktopInput>().As<IPlayerDesktopInput>();
    }
}

}

void BindControlsGate(Scene& scene) {
    scene.GetContainer().Bind<PlayerControlsGate>();
}

// The file is read here and the finished value is bound, so whoever takes PlayerMovementSettings
// has no need of Assets.
void BindPlayerSettings(Scene& scene) {
    const auto file = scene.GetWorld().Get<Engine::Assets>().LoadContent("content/player/movement");
    scene.GetContainer().BindValue(PlayerMovementSettings::Read(file));
}

void BindPlayerInput(Scene& scene) {
    Container& container = scene.GetContainer();
    scene.BindComponent<PlayerHudInputView>().As<IPlayerHudInput>();
    BindDesktopInput(container);
    container
        .Bind<PlayerInputSource, IPlayerHudInput, IPlayerDesktopInput, PlayerControlsGate, ControlsSettingsService,
              Engine::Screen>()
        .InLoops();
    // Bound on both schemes; it is given the ControlSchemeService to tell them apart.
    container.Bind<DesktopCursorService, ControlSchemeService, PlayerControlsGate, Engine::Input>().InLoops();
    scene.BindComponent<ApplicationFocusLock>();
}

void BindControlsHudAppearance(Scene& scene) {
    scene.BindComponent<ControlsHudAppearanceView>().As<IControlsHudAppearanceView>();
    scene.GetContainer()
        .Bind<ControlsHudAppearancePresenter, IControlsHudAppearanceView, ControlsSettingsService>()
        .InLoops();
}

void BindPlayer(Scene& scene) {
    scene.BindComponent<PlayerMotor>();
    scene.BindComponent<PlayerLook>();
}

void BindControlsLocks(Scene& scene) {
    scene.BindComponent<PlayerControllerManager>();
    scene.GetContainer().Bind<DeathControlsLock, PlayerControllerManager, PlayerControlsGate>().InLoops();
}

// Takes the PlayerControllerManager that BindControlsLocks binds.
void BindHapticsFeedback(Scene& scene) {
    scene.GetContainer().Bind<HapticsFeedbackPresenter, Haptics::IHapticsService, PlayerControllerManager>().InLoops();
}

void BindBoostButton(Scene& scene) {
    Container& container = scene.GetContainer();
    scene.BindComponent<BoostButtonView>().As<IBoostButtonView>();
    container.Bind<BoostButtonPresenter, IBoostButtonView, Boost::BoostChargeService>().InLoops();
}

}
