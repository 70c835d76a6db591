/*
 * Registers a match's services, presenters and views in the scene's container, one group of
 * bindings per function. A binding names a type and then the types it is built from; As publishes
 * it under an interface, and InLoops enters it in the container's loops. MatchDirector is the hub:
 * effects, sounds, pause and HUD visibility follow it through IMatchPhaseSource, while the start,
 * pause, score and results presenters take the director itself. The groups lean on each other's
 * bindings, so a scene needs the earlier groups for the later ones to resolve.
 */
#include "game/match/match_installer.h"

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/app/loading/loading_screen_service.h"
#include "game/data/missions/task_manager.h"
#include "game/data/wallet/balance_manager.h"
#include "game/data/wallet/lvl_manager.h"
#include "game/match/core/match_phase_effects.h"
#include "game/match/core/match_sounds.h"
#include "game/match/core/mode_rules.h"
#include "game/match/exit/exit_adapters.h"
#include "game/match/modes/game_scene_controller.h"
#include "game/match/pause/match_pause_presenter.h"
#include "game/match/pause/match_pause_view.h"
#include "game/match/royale/royale_manager.h"
#include "game/match/screens/death_sequence_manager.h"
#include "game/match/screens/match_hud_presenters.h"
#include "game/match/screens/match_hud_views.h"
#include "game/match/screens/match_results_presenter.h"
#include "game/match/screens/match_results_view.h"
#include "game/match/screens/match_start_presenter.h"
#include "game/match/screens/match_start_view.h"
#include "game/player/boost/boost_charge_service.h"
#include "game/player/health/player_controller_manager.h"
#include "game/player/input/application_focus_lock.h"
#include "game/player/input/player_input_source.h"
#include "game/player/player_installer.h"
#include "game/player/touch/player_hud_input_view.h"

namespace Orvandel::Games::Match {
namespace {

using namespace Player::Input;
using Engine::Clock;
using Engine::Container;
using Engine::Random;
using Engine::Scene;
using Engine::World;
using Inventory::IEquippedBoostSource;
using Platform::ControlSchemeService;
using Session::GameSessionService;

constexpr const char* MATCH_SETTINGS_PATH = "content/Games/Match/MatchSettings";

// Binds the scene's T only if the container has no T yet, so a registration made earlier stays in
// force and is not doubled.
template <class T>
void BindSceneAnchor(Scene& scene) {
    if (!scene.GetContainer().Has<T>()) scene.BindComponent<T>();
}

}

void BindBoost(Scene& scene) {
    Container& container = scene.GetContainer();
    // MatchStartPresenter, bound in BindMatchUi, also asks for IEquippedBoostSource, so the start
    // screen depends on this group.
    container.Bind<Inventory::GameInventoryBoostSource>().As<IEquippedBoostSource>();
    container.Bind<Boost::BoostChargeService, Clock>().InLoops();
    Player::BindBoostButton(scene);
}

void BindMatch(Scene& scene) {
    Container& container = scene.GetContainer();
    BindSceneAnchor<GameSceneController>(scene);
    BindSceneAnchor<RoyaleManager>(scene);
    // Read at once, while binding, and kept as a value. The pause, exit and results groups name
    // MatchSettings too and do not bind it themselves, so they cannot do without this call.
    container.BindValue(MatchSettings::Read(scene.GetWorld().Get<Engine::Assets>().LoadContent(MATCH_SETTINGS_PATH)));
    container.Bind<MatchRulesFactory, Container, GameSessionService, GameSceneController>();
    // The rules depend on the mode being played, so there is no fixed class to bind. The lambda
    // leaves the choice to the factory when the rules are resolved, which is why the factory has a
    // binding of its own.
    container.Bind<IGameModeRules>([](Container& c) { return c.Resolve<MatchRulesFactory>().Create(); });
    container.Bind<MatchRewardService, BalanceManager, LvlManager, TaskManager, GameSessionService>();
    // One director under two types: those that only follow the phase of the match take
    // IMatchPhaseSource, and those that also need the rest of it take MatchDirector.
    container
        .Bind<MatchDirector, IGameModeRules, MatchSettings, GameSceneController, PlayerControllerManager,
              MatchRewardService, Loading::LoadingScreenService, Clock>()
        .As<IMatchPhaseSource>()
        .InLoops();
    container
        .Bind<MatchPhaseEffects, IMatchPhaseSource, PlayerControlsGate, NextBots::NextbotFleet, PlayerControllerManager,
              MatchSettings>()
        .InLoops();
    container.Bind<MatchSounds, IMatchPhaseSource, World>().InLoops();
}

void BindMatchExit(Scene& scene) {
    Container& container = scene.GetContainer();
    container.Bind<CasInterstitialAds>().As<IInterstitialAds>();
    container.Bind<SceneFlowMatchExitNavigator, Loading::SceneFlowService, GameSessionService>()
        .As<IMatchExitNavigator>();
    // The flow sees the advertisement and the navigation only through interfaces, so either can be
    // replaced in the two bindings above without a change here.
    container.Bind<MatchExitFlow, IInterstitialAds, IMatchExitNavigator, MatchSettings, Clock>().InLoops();
}

void BindMatchStartExit(Scene& scene) {
    // Needs both the director of BindMatch and the flow of BindMatchExit. The start and the pause
    // presenters each take it, so it must be bound for either screen to work. It has no part in
    // the loops.
    scene.GetContainer().Bind<MatchStartExit, MatchDirector, MatchExitFlow>();
}

void BindMatchPause(Scene& scene) {
    Container& container = scene.GetContainer();
    container
        .Bind<MatchPauseService, IMatchPhaseSource, PlayerControlsGate, PlayerControllerManager, ApplicationFocusLock,
              MatchSettings, World>()
        .InLoops();
    scene.BindComponent<MatchPauseView>().As<IMatchPauseView>();
    // Takes IUnscaledClock, where the results presenter takes Clock; keep the two apart when
    // changing how this screen is timed.
    container
        .Bind<MatchPausePresenter, MatchPauseService, MatchDirector, MatchExitFlow, MatchStartExit, PlayerInputSource,
              Loading::IUnscaledClock, Random, IMatchPauseView>()
        .InLoops();
}

void BindMatchUi(Scene& scene) {
    Container& container = scene.GetContainer();
    scene.BindComponent<MatchStartView>().As<IMatchStartView>();
    container
        .Bind<MatchStartPresenter, MatchDirector, MatchStartExit, ControlSchemeService, IEquippedBoostSource,
              IMatchStartView>()
        .InLoops();

    // The list is collected once, here, so inactive parts of the HUD have to be included: one that
    // is switched off at this moment would otherwise never reach the presenter. The presenter asks
    // for the list as MatchHudVisibilityPresenter::Views.
    container.BindValue(scene.FindAll<MatchHudVisibilityView>(Engine::Search::IncludeInactive));
    container
        .Bind<MatchHudVisibilityPresenter, IMatchPhaseSource, MatchPauseService, MatchHudVisibilityPresenter::Views,
              PlayerHudInputView, ControlSchemeService>()
        .InLoops();

    scene.BindComponent<MatchScoreHudView>();
    container.Bind<MatchScoreHudPresenter, MatchDirector, MatchScoreHudView>().InLoops();

    // Both are bound before the presenter that names them, and under their own types, since the
    // results presenter uses no interface for its view.
    scene.BindComponent<DeathSequenceManager>();
    scene.BindComponent<MatchResultsView>();
    container
        .Bind<MatchResultsPresenter, MatchDirector, MatchRewardService, DeathSequenceManager, MatchExitFlow,
              MatchSettings, Clock, Random, MatchResultsView>()
        .InLoops();
}

}
