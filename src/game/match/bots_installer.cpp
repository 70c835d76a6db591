/*
 * Registers the map scene's nextbots, loot and royale HUD in the scene's container. The groups
 * lean on each other: the loot bindings name the NextbotFleet and NavMeshQuery that BindNextbots
 * registers.
 */
#include "game/match/bots_installer.h"

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/match/core/match_phase.h"
#include "game/match/loot/loot_drop_service.h"
#include "game/match/loot/player_loot_receiver.h"
#include "game/match/nextbots/bot_icon_texture_cache.h"
#include "game/match/nextbots/chase_target.h"
#include "game/match/nextbots/nav_mesh_query.h"
#include "game/match/nextbots/nextbot_catch_detector.h"
#include "game/match/nextbots/nextbot_fleet.h"
#include "game/match/nextbots/nextbot_voice_budget.h"
#include "game/match/royale/royale_hud_view.h"
#include "game/match/royale/royale_manager.h"
#include "game/player/health/player_controller_manager.h"
#include "game/player/movement/player_motor.h"

namespace Orvandel::Games {

using namespace Engine;
using namespace NextBots;
using namespace Royale;

namespace {

constexpr const char* LOOT_SETTINGS_PATH = "content/Games/Royale/LootSettings";

}

void BindNextbots(Scene& scene) {
    Container& container = scene.GetContainer();
    container.Bind<NavMeshQuery, Scene>();
    container.Bind<ChaseTarget, Player::PlayerMotor>();
    container.Bind<NextbotFleet, Scene, NavMeshQuery, ChaseTarget>().InLoops();
    container.Bind<NextbotVoiceBudget, Clock>();
    // Takes the fleet as a dependency and has to tick after it.
    container.Bind<NextbotCatchDetector, NextbotFleet, ChaseTarget, Clock>().InLoops();
    container.Bind<BotIconTextureCache>().InLoops();
}

void BindLoot(Scene& scene) {
    Container& container = scene.GetContainer();
    // The file is read while binding, not when loot is first needed, so the World must already
    // hold its Assets. The collector and the drop service below both ask for this value.
    container.BindValue(LootSettings::Read(scene.GetWorld().Get<Assets>().LoadContent(LOOT_SETTINGS_PATH)));
    container.Bind<PlayerLootReceiver, PlayerControllerManager>().As<ILootReceiver>();
    container.Bind<LootCollector, Match::IMatchPhaseSource, ILootReceiver, LootSettings>().InLoops();
    container.Bind<LootDropService, NextbotFleet, NavMeshQuery, Scene, ILootReceiver, LootSettings>().InLoops();
}

void BindRoyaleHud(Scene& scene) {
    scene.BindComponent<RoyaleHudView>().As<IRoyaleHudView>();
    // The presenter needs a factory because the RoyaleManager is searched for in the scene, not
    // resolved from the container. The search takes in inactive objects, so a manager that is
    // switched off is found too. The lambda holds the scene by reference, so the scene must
    // outlive the binding.
    const auto makePresenter = [&scene](Container& container) {
        return std::make_unique<RoyaleHudPresenter>(container.Resolve<IRoyaleHudView>(),
                                                    scene.Find<RoyaleManager>(Search::IncludeInactive));
    };
    scene.GetContainer().Bind<RoyaleHudPresenter>(makePresenter).InLoops();
}

}
