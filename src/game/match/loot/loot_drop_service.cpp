/*
 * Answers each kill with up to two rolls, one for whether loot drops and one for which template
 * builds it, then creates it at a point pulled toward the receiver and snapped to the nav mesh.
 */
#include "game/match/loot/loot_drop_service.h"

#include "engine/scene/world.h"
#include "game/match/loot/loot_dropper.h"
#include "game/match/nextbots/nav_mesh_query.h"
#include "game/match/nextbots/nextbot_fleet.h"

namespace Orvandel::Games::Royale {

using namespace Engine;

void LootDropService::Initialize() {
    _kills = _fleet.OnBotKilledEvent.Subscribe([this](EnemyManager& bot) { OnBotKilled(bot); });
}

void LootDropService::OnBotKilled(const EnemyManager& bot) {
    auto* dropper = bot.GetObject().Get<LootDropper>();
    if (!dropper) return;

    Random& random = _scene.GetWorld().GetRandom();
    // The guarantee is used up here even if the roll alone would have been enough.
    if (!LootDropRules::ShouldDrop(dropper->ConsumeGuaranteedDrop(), random.Value(), dropper->DropChance())) return;
    const PickupTemplate* build = dropper->PickTemplate(random.Value());
    if (!build) return;

    _scene.Instantiate("Loot", nullptr, [&](Object& drop) {
        drop.SetPosition(PlaceFor(bot.GetObject().Position()) + UP * dropper->UpOffset());
        (*build)(drop);
    });
}

// The player's own height is tried first, so that a bot shot from a gallery pays on the gallery.
Vec3 LootDropService::PlaceFor(Vec3 botPosition) {
    const Vec3 player = _receiver.Position();
    // The pull keeps the bot's height. With the bot at (10, 5, 0), the player at the origin and a
    // limit of 6, the candidates are (6, 0, 0) and then (6, 5, 0).
    const Vec3 pulled = LootDropRules::PullToward(botPosition, player, _settings.MaxDropDistanceFromPlayer);
    for (const Vec3 candidate : {Vec3(pulled.x, player.y, pulled.z), pulled}) {
        if (Vec3 place; TrySnapToNavMesh(candidate, place)) return place;
    }
    // With no walkable ground near either candidate the loot stays where the bot was, even beyond
    // the distance limit.
    return botPosition;
}

bool LootDropService::TrySnapToNavMesh(Vec3 point, Vec3& position) {
    return _nav.TrySnap(point, _settings.NavMeshSnapRadius, position);
}

}
