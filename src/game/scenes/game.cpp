/*
 * StartGame brings the application up in a fixed order, because each stage leans on the one
 * before. It declares the preference keys, fills the persistent scene's container, applies the
 * saved graphics settings and registers the scene recipes. Only then does it build the boot scene
 * or ask SceneFlowService for a named map. The services resolved here come from that one
 * container, so nothing may be resolved before InstallApplication has run.
 */
#include "game/scenes/game.h"

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/audio/audio_system.h"
#include "engine/platform/ad_mediation_stand_in.h"
#include "engine/platform/platform.h"
#include "engine/storage/preferences.h"
#include "game/app/ads/cas_ads_manager.h"
#include "game/app/ads/placeholder_ad_card.h"
#include "game/app/loading/boot_scene_entry.h"
#include "game/app/settings/game_graphics_settings.h"
#include "game/data/content/app_config.h"
#include "game/data/data_installer.h"
#include "game/data/game_content.h"
#include "game/match/boost/boost_blast.h"
#include "game/scenes/application_installers.h"
#include "game/scenes/map_scene.h"
#include "game/scenes/menu_scene.h"
#include "game/scenes/preference_keys.h"

namespace Orvandel {
namespace {

using namespace Engine;
using Loading::SceneFlowService;

constexpr const char* BOOT_SCENE = "Boot";

// The entry of a map that was started by name. It borrows the map's pictures for the loading card, but is never the
// session's selection, so the match runs in the map's own default mode.
struct DirectStart {
    // TryLoadMap is handed this member's address, so the struct is bound in the persistent
    // container and not left on StartOnMap's stack.
    GameMenuInfo map;
};

// A later load that fails falls back on the menu. The first has only an empty window to fall back on.
struct FirstLoadWatch {
    // The handler holds references to both services, so neither may be destroyed while the
    // subscription can still fire.
    FirstLoadWatch(SceneFlowService& flow, Engine::Platform& platform) {
        flowChanged = flow.OnSceneFlowChangedEvent.Subscribe([&flow, &platform](Sender) {
            if (flow.Target() == Loading::SceneFlowTarget::None) platform.GiveUp("Its first scene did not load");
        });
    }

    Subscription flowChanged;
};

// Both names start as the scene's own, so a map missing from the menu's list still has a title,
// though no pictures. For a listed map the title and the two pictures are taken over, but not the
// mode. A map listed several times gives its first entry.
GameMenuInfo DescribeScene(const GameContent& content, const std::string& sceneName) {
    GameMenuInfo::Fields fields{.nameMap = sceneName, .nameScene = sceneName};
    const auto listed = std::ranges::find(content.maps, sceneName, &GameMenuInfo::NameScene);
    if (listed != content.maps.end()) {
        fields.nameMap = listed->NameMap();
        fields.defaultMapIco = listed->DefaultMapIco();
        fields.miniMapIcon = listed->MiniMapIcon();
    }
    return GameMenuInfo(fields);
}

// The emitters are read once, here, and kept inside the returned factory. Making a boost during a
// match therefore reads no file.
BoostFactory BoostMaker(const Assets& assets) {
    return [effect = ReadEmitters(assets.LoadContent("effects/boost"))](const BoostSettings& settings) {
        return std::make_unique<BoostBlast>(settings, effect);
    };
}

void InstallApplication(Scene& scene, const GameOptions& options) {
    World& world = scene.GetWorld();
    scene.GetContainer().BindValue(options);
    // Bound ahead of the installers, like the options, so that what they install can ask for
    // either.
    scene.GetContainer().BindValue(AppConfig::Read(world.Get<Assets>().LoadContent(AppConfig::ASSET_NAME)));
    InstallEngineServices(scene);
    InstallGameContent(scene.GetContainer(), BoostMaker(scene.GetWorld().Get<Assets>()));
    Loading::LoadingInstaller::Install(scene);
    MenuSceneInstaller::Install(scene);
    InventoryInstaller::BindInventroy(scene.GetContainer());
    // Nothing in this file resolves the watch, so it is made eagerly; it has to be subscribed
    // before the first load begins.
    scene.GetContainer().Bind<FirstLoadWatch, SceneFlowService, Engine::Platform>().Eager();

    scene.CreateObject("Ads").Add<CASAdsManager>();
    Ads::BuildPlaceholderAdCard(scene.CreateObject("Placeholder Ad"), world.Get<AdMediationStandIn>());
    world.Get<AudioSystem>().PreloadFolder("sounds/ui", scene.CreateObject("Interface Sounds"));
}

void RegisterScenes(World& world) {
    world.RegisterScene(SceneFlowService::MENU_SCENE, MenuScene(world));
    world.RegisterScene(SceneFlowService::MENU_SHELL_SCENE, {[](Scene&) {}});
    for (const std::string& asset : world.Get<Assets>().List("maps", ".map")) {
        // The folder is dropped here and put back, with the ".map" suffix, when the map is read.
        // `filename()` would keep an extension, so the listed names must come without one:
        // "maps/name" becomes "name".
        const std::string name = std::filesystem::path(asset).filename();
        world.RegisterScene(name, MapScene(world, name));
    }
}

// No save is read before the menu's start-up, and none is written before it has been read.
void StartOnMap(World& world, const std::string& sceneName) {
    if (!world.Get<Assets>().Has("maps/" + sceneName + ".map")) {
        throw std::runtime_error(fmt::format("There is no map named \"{}\"", sceneName));
    }
    Container& container = world.PersistentScene().GetContainer();
    // Bound first and resolved again below, so that the pointer given to the flow refers to the
    // container's entry and not to this temporary.
    container.BindValue(DirectStart{DescribeScene(container.Resolve<GameContent>(), sceneName)});
    container.Resolve<SceneFlowService>().TryLoadMap(&world, &container.Resolve<DirectStart>().map);
}

}

void StartGame(World& world, const GameOptions& options) {
    world.Get<Preferences>().Declare(PreferenceKeys());
    world.Install([&](Scene& scene) { InstallApplication(scene, options); });
    // Needs both the declared keys and the filled container, and comes before the first scene is
    // built.
    world.PersistentScene().GetContainer().Resolve<GameGraphicsSettings>().ApplyAllSaved();
    RegisterScenes(world);

    if (options.startScene.empty() || options.startScene == SceneFlowService::MENU_SCENE) {
        world.BuildScene(BOOT_SCENE, [](Scene& scene) { scene.CreateObject("Boot").Add<Loading::BootSceneEntry>(); });
    } else {
        StartOnMap(world, options.startScene);
    }
}

}
