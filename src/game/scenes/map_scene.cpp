/*
 * MapScene makes a recipe of two steps that share a slot: a coroutine reads the map and its sounds
 * over several frames, then the build step takes them out and creates the objects. BuildMapScene
 * puts up the place, the player, the modes, the HUD and the screens, and fills the container last.
 * The mode and the starting weapon come from the map's properties unless the session holds a
 * selection.
 */
#include "game/scenes/map_scene.h"

#include "engine/assets/assets.h"
#include "engine/assets/map_data.h"
#include "engine/audio/audio_system.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/map_collider.h"
#include "engine/render/video_memory.h"
#include "engine/render/visuals.h"
#include "game/app/session/game_session_service.h"
#include "game/data/catalog/item.h"
#include "game/data/game_content.h"
#include "game/match/boost/get_boost.h"
#include "game/match/modes/camera_player.h"
#include "game/match/modes/modes_builder.h"
#include "game/match/pause/match_pause_view.h"
#include "game/match/royale/royale_hud_layout.h"
#include "game/match/screens/death_sequence_manager.h"
#include "game/match/screens/match_hud_views.h"
#include "game/match/screens/match_results_view.h"
#include "game/match/screens/match_start_view.h"
#include "game/player/health/kill_volumes.h"
#include "game/player/player_rig.h"
#include "game/player/touch/touch_hud_layout.h"
#include "game/player/weapons/weapon_rig.h"
#include "game/scenes/map_scene_installer.h"

namespace Orvandel {
namespace {

using namespace Engine;
using namespace Games;

constexpr const char* SOUND_FOLDERS[] = {"sounds/match", "sounds/player", "sounds/weapons"};
constexpr std::size_t DEFAULT_BOT_COUNT = 3;
constexpr int HUD_SORT_ORDER = 10;
constexpr int SCREENS_SORT_ORDER = 30;
constexpr float BORDER_DEPTH = 10;  // metres under the map's bounds
constexpr float BORDER_SIZE = 2000;

// What is read while the old scene still runs. The decoded sounds are kept for as long as the map is.
struct ReadAhead : Trackable {
    MapData map;
};

// Hands the read map from a recipe's first step to its second, which empties it.
using ReadAheadSlot = std::shared_ptr<std::shared_ptr<ReadAhead>>;

// A coroutine outlives the call that starts it, so the name and the slot are taken by value;
// `world` and `progress` must stay valid until it ends. The slot is filled only after the last
// folder, so the build step does not see a half-read map.
Routine ReadMapAssets(World* world, std::string name, ReadAheadSlot slot, float* progress) {
    const auto read = std::make_shared<ReadAhead>();
    read->map = ReadMap(world->Get<Assets>().PathOf("maps/" + name + ".map"));
    // The map's pictures are decoded while its sounds are, and while the match is built.
    for (const MapMaterial& material : read->map.materials) {
        world->Get<VideoMemory>().ReadAhead(*world->Get<Assets>().GetSprite(material.texture).texture);
    }
    // Three folders add a quarter each, so this step brings the progress to 0.75 from 0 and leaves
    // the last quarter open.
    for (const char* folder : SOUND_FOLDERS) {
        *progress += 1.0f / (std::size(SOUND_FOLDERS) + 1);
        // Lets the running scene have a frame before the next folder is loaded.
        co_await NextFrame{};
        world->Get<AudioSystem>().PreloadFolder(folder, *read);
    }
    *slot = read;
}

// The boxes are triggers, so they detect the player without blocking. A marker turns its volume
// about the vertical axis only. The border is added even if the map has no markers.
void AddKillVolumes(Object& parent, const MapData& map) {
    for (const MapMarker& marker : map.MarkersOfKind(MapMarkerKind::KILL_VOLUME)) {
        Object& volume = parent.CreateChild("Kill Volume");
        volume.SetPosition(marker.position);
        volume.SetRotation(Euler(0, marker.yaw, 0));
        volume.Add<BoxCollider>(marker.size).isTrigger = true;
        volume.Add<Trigger>();
    }

    // Whoever gets out of the map after all does not fall for ever.
    Object& border = parent.CreateChild("Border");
    // The position is the cube's centre. With the lowest bound at 0 it lies at -1010, which puts
    // the top face at -10, clear of the playable ground.
    border.SetPosition(UP * (map.boundsMin.y - BORDER_DEPTH - BORDER_SIZE / 2));
    border.Add<BoxCollider>(Vec3(BORDER_SIZE)).isTrigger = true;
    border.Add<BorderMap>();
}

void BuildPlace(Scene& scene, const std::shared_ptr<const MapData>& map) {
    Object& place = scene.CreateObject("Map");
    place.Add<MapRenderer>(map);
    place.Add<MapCollider>(*map);
    place.Add<NavMeshSurface>(map->navMesh);
    AddKillVolumes(place, *map);

    // An empty property means that the map has no ambience, and then no audio source is added.
    if (const std::string clip = map->Property("ambience"); !clip.empty()) {
        auto& ambience = place.Add<AudioSource>();
        ambience.SetClip(&scene.GetWorld().Get<Assets>().GetClip(clip));
        ambience.loop = ambience.playOnEnable = true;
    }
}

// A map started without the menu is hunted by the first characters of the catalog.
void ChooseDefaultBots(Scene& scene) {
    auto& session = scene.GetContainer().Resolve<Session::GameSessionService>();
    // Bots picked along with a map in the menu must not be replaced.
    if (session.HasSelectedMap()) return;
    ItemList bots;
    for (const ItemInfo* info : scene.GetContainer().Resolve<GameCaseDataConfig>().AllItems) {
        // A catalog of fewer than three characters gives fewer bots, and an empty one gives none.
        if (bots.size() < DEFAULT_BOT_COUNT) bots.push_back(std::make_shared<Item>(*info));
    }
    session.SetBotsWithoutMap(&scene, std::move(bots));
}

// A map without the property is played as Run, while a misspelt mode stops the build with a
// ContentError.
GameMode DefaultModeOf(const MapData& map) {
    const std::string name = map.Property("defaultMode", NameOf(GameMode::Run));
    const auto found = std::ranges::find(GAME_MODE_NAMES, name);
    if (found == GAME_MODE_NAMES.end()) throw ContentError(fmt::format("defaultMode: there is no mode \"{}\"", name));
    // The position in the table is used as the enum's value, so GAME_MODE_NAMES must keep the
    // order of the enumerators.
    return static_cast<GameMode>(found - GAME_MODE_NAMES.begin());
}

// The slot is looked up from the particular to the general: the key with the mode's name appended,
// then the plain key, then "1". A map that sets only startingWeaponSlot to 2 gives 2 in each mode.
int StartingSlotOf(Scene& scene, const MapData& map) {
    const auto& session = scene.GetContainer().Resolve<Session::GameSessionService>();
    const GameMode mode = session.HasSelectedMap() ? session.SelectedMap()->GameMode() : DefaultModeOf(map);
    const std::string key = "startingWeaponSlot";
    return ContentNode::Parse(map.Property(key + std::string(NameOf(mode)), map.Property(key, "1")), key).Int();
}

// Null for a map that the menu does not offer.
const GameMenuInfo* FindMenuEntry(Scene& scene, GameMode mode) {
    // A map can be listed once per mode, so the scene's name alone is not enough. The pointer
    // leads into the container's GameContent and is valid only as long as that is.
    for (const GameMenuInfo& entry : scene.GetContainer().Resolve<GameContent>().maps) {
        if (entry.NameScene() == scene.Name() && entry.GameMode() == mode) return &entry;
    }
    return nullptr;
}

void BuildHud(Scene& scene, const Player::PlayerRig& rig, const MapData& map) {
    using Match::MatchHudVisibilityView;
    const Widget canvas = UiKit::Canvas(scene, "HUD", HUD_SORT_ORDER);
    const Widget area = UiKit::SafeArea(canvas);
    const Widget always = MatchHudVisibilityView::Build(area, "Every Mode");
    Match::MatchScoreHudView::Build(always);
    scene.CreateObject("Boost").Add<GetBoost>(UI_Boost::Build(always), rig.body);
    Royale::BuildRoyaleHud(MatchHudVisibilityView::Build(area, "Royale", {GameMode::Royale}));

    // The touch HUD is built while these arguments are gathered, because the weapon rig needs its
    // icon. `defaultMode` is the map's own, whereas `startingSlot` follows the selected mode when
    // there is one.
    Player::BuildWeaponRig(scene, rig,
                           {.hud = MatchHudVisibilityView::Build(canvas, "Player"),
                            .switchIcon = Player::Input::BuildTouchHud(scene).weaponIcon,
                            .defaultMode = DefaultModeOf(map),
                            .startingSlot = StartingSlotOf(scene, map)});
}

void BuildScreens(Scene& scene, GameMode defaultMode) {
    const Widget canvas = UiKit::Canvas(scene, "Screens", SCREENS_SORT_ORDER);
    // The entry is sought by the map's default mode and may be null, for a map or mode that the
    // menu does not list.
    Match::MatchStartView::Build(canvas, FindMenuEntry(scene, defaultMode));
    Match::MatchPauseView::Build(canvas);
    Match::MatchResultsView::Build(canvas);
    scene.CreateObject("Caught Camera").Add<DeathSequenceManager>();
}

void BuildMapScene(Scene& scene, const std::shared_ptr<const MapData>& map) {
    ChooseDefaultBots(scene);
    BuildPlace(scene, map);

    // The first spawn marker counts and others are ignored; a map without one fails here. The
    // marker is copied because the list it comes from may be a temporary.
    const MapMarker spawn = map->MarkersOfKind(MapMarkerKind::PLAYER_SPAWN).at(0);
    const Player::PlayerRig rig = Player::BuildPlayerRig(scene, spawn.position, spawn.yaw);
    rig.look.GetObject().Add<CameraPlayer>();
    const GameMode defaultMode = DefaultModeOf(*map);
    BuildGameModes(scene, *map, defaultMode);

    BuildHud(scene, rig, *map);
    BuildScreens(scene, defaultMode);

    MapSceneInstaller::InstallBindings(scene);
}

}

// The slot belongs to the recipe, which can be run again for a later match on the same map; each
// build needs a finished read before it. `world` is held by reference and must outlive the recipe.
SceneRecipe MapScene(World& world, const std::string& name) {
    const auto slot = std::make_shared<std::shared_ptr<ReadAhead>>();
    const auto build = [slot](Scene& scene) {
        // Emptying the slot leaves the scene as the owner, so the registered recipe does not keep
        // a finished map in memory.
        const std::shared_ptr<ReadAhead> read = std::exchange(*slot, nullptr);
        // This pointer leads to the map but shares ownership of the whole ReadAhead. Whoever holds
        // the map thus keeps the preloaded sounds too.
        BuildMapScene(scene, {read, &read->map});
    };
    return {build, [&world, name, slot](float* progress) { return ReadMapAssets(&world, name, slot, progress); }};
}

}
