/*
 * Builds the object tree of the game modes from a map's markers and the tuning in the content
 * files. Every mode group is created inactive with its components already attached, and the
 * GameSceneController added last activates one of them when the scene starts. The supplies stand
 * beside the groups and not inside one, so that two modes can share them.
 */
#include "game/match/modes/modes_builder.h"

#include "engine/assets/assets.h"
#include "engine/assets/map_data.h"
#include "engine/scene/world.h"
#include "game/app/scene_names.h"
#include "game/match/modes/game_scene_controller.h"
#include "game/match/modes/modes_content.h"
#include "game/match/nextbots/bot_template.h"
#include "game/match/royale/tower_template.h"

namespace Orvandel {

using namespace Engine;
using namespace Games::Royale;

namespace {

// One child of `parent` at each marker of a kind.
SpawnPointList AddMarkers(Object& parent, const MapData& map, std::string_view kind) {
    // Handles to the new children, in the order of the map's markers. Only the yaw of a marker is
    // used, so the children stand upright.
    SpawnPointList objects;
    for (const MapMarker& marker : map.MarkersOfKind(kind)) {
        Object& object = parent.CreateChild(marker.kind);
        object.SetPosition(marker.position);
        object.SetRotation(Euler(0, marker.yaw, 0));
        objects.emplace_back(object);
    }
    return objects;
}

// Switched off before the caller adds components, so that a mode's spawner does not start unless
// its mode is chosen.
Object& CreateInactive(Object& parent, std::string name) {
    Object& object = parent.CreateChild(std::move(name));
    object.SetActive(false);
    return object;
}

// What the two armed modes share.
Object& BuildSupplies(Object& parent, const MapData& map, const ModesContent& content) {
    Object& supplies = CreateInactive(parent, "Supplies");
    for (const auto& site : AddMarkers(supplies, map, MapMarkerKind::AMMO_STATION)) {
        BuildAmmoStation(*site, content.station);
    }
    // Kept with the stations, since pickups matter only in the modes that list the supplies as an
    // extra object.
    PreloadPickups(supplies, content.pickups);
    return supplies;
}

}

GameSceneController& BuildGameModes(Scene& scene, const MapData& map, GameMode defaultMode) {
    // Loaded before the first object is made: a content error thrown here leaves the scene without
    // a half-built tree.
    const ModesContent content = ModesContent::Load(scene.GetWorld().Get<Assets>());
    Object& root = scene.CreateObject("Game Modes");
    for (const auto& spawn : AddMarkers(root, map, MapMarkerKind::PLAYER_SPAWN)) {
        // GameSceneController finds the player's spawn point by this tag.
        spawn->SetTag(Tags::SPAWN_PLAYER);
    }
    Object& spawners = root.CreateChild("Spawners");
    spawners.Add<Spawners>().pointsSpawn = AddMarkers(spawners, map, MapMarkerKind::BOT_SPAWN);
    Games::NextBots::BuildBotEffects(scene);
    Object& supplies = BuildSupplies(root, map, content);

    Object& run = CreateInactive(root, "Run");
    // The inner Add runs first, because the controller's constructor needs the spawner's address.
    // Run does not list the supplies, so they stay off in that mode.
    run.Add<GameModeController>(GameMode::Run, &run.Add<SpawnedBots>(content.run));

    Object& shoot = CreateInactive(root, "Shoot");
    auto& shootSpawner = shoot.Add<SpawnerNextBotsShooter>(content.shoot);
    shoot.Add<GameModeController>(GameMode::Shoot, &shootSpawner).AddExtraObject(supplies);

    Object& royale = CreateInactive(root, "Royale");
    // The manager is built on the wave spawner, which therefore has to be added to the object
    // first.
    royale.Add<RoyaleManager>(royale.Add<RoyaleWaveSpawner>(content.royale, content.waves), content.royaleTuning);
    // No bot spawner is passed, so activating this group hands no spawn points on.
    royale.Add<GameModeController>(GameMode::Royale).AddExtraObject(supplies);
    for (const auto& site : AddMarkers(royale, map, MapMarkerKind::TOWER)) site->Add<TowerSite>(content.towerHealth);

    return root.Add<GameSceneController>(defaultMode);
}

}
