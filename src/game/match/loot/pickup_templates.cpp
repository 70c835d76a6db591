/*
 * Turns content nodes into pickup and station descriptions, and those into scene objects. Dress
 * gives both kinds the same model, halo, sound and burst, while the builders set the amounts and
 * times. Reading is kept apart from building, so one description can serve many objects.
 */
#include "game/match/loot/pickup_templates.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_system.h"
#include "engine/render/model.h"
#include "game/match/effects/hover.h"

namespace Orvandel::Games::Royale {

using namespace Engine;

namespace {

constexpr float STATION_GOODS_HEIGHT = 0.85f;

// Below 1, so that loot can be spotted in a dark room.
constexpr float GOODS_LIGHTING = 0.35f;

PickupLook ReadLook(const ContentNode& node, Assets& assets) {
    return {.model = node["model"].Text(),
            .sound = &assets.GetClip(node["sound"]),
            .halo = ReadEmitters(node["halo"]),
            .burst = ReadEmitters(node["burst"])};
}

void AddParticles(Object& object, const std::vector<ParticleEmitter>& emitters) {
    // Plays on enabling, so a station's halo comes back together with its goods.
    object.Add<ParticleSystem>(emitters).playsOnEnable = true;
}

void Dress(PickupComponent& pickup, Object& goods, const PickupLook& look) {
    // The model gets a child of its own, so that hovering does not move the object from which the
    // reach is measured.
    Object& model = AddModel(goods.CreateChild("Model"), look.model);
    for (auto* mesh : model.GetAllInChildren<MeshRenderer>()) mesh->material.lighting = GOODS_LIGHTING;
    // A full turn in 4 seconds, and 7 cm up and down.
    model.Add<Hover>(90.0f, 0.07f);
    AddParticles(goods, look.halo);

    pickup.pickupSound = look.sound;
    // The burst is copied into the function, so it does not depend on `look` living on. The sound
    // is kept as a pointer, and its clip has to outlive the pickup.
    pickup.pickupEffect = [burst = look.burst](Object& effect) { AddParticles(effect, burst); };
}

}

PickupContent ReadPickup(const ContentNode& node, Assets& assets) {
    // The names stand in the order of the LootKind values and should be kept in step with them.
    PickupContent content{.look = ReadLook(node, assets), .kind = node["kind"].AsEnum<LootKind>({"Ammo", "Health"})};
    node.Read("amount", content.amount, 1);
    node.Read("lifetime", content.lifetime, 0);
    return content;
}

StationContent ReadStation(const ContentNode& node, Assets& assets) {
    StationContent content{
        .look = ReadLook(node, assets), .standModel = node["stand"].Text(), .amount = node["amount"].Int(1)};
    node.Read("respawnSeconds", content.respawnSeconds, 0);
    return content;
}

LootPickup& BuildPickup(Object& object, const PickupContent& content) {
    auto& pickup = object.Add<LootPickup>();
    pickup.type = content.kind;
    // Both are set, since Take reads only the one that fits the type.
    pickup.ammoAmount = pickup.healAmount = content.amount;
    pickup.lifetime = content.lifetime;
    Dress(pickup, object, content.look);
    return pickup;
}

PickBullets& BuildAmmoStation(Object& site, const StationContent& content) {
    AddModel(site, content.standModel);
    Object& dispenser = site.CreateChild("Dispenser");
    // Reach is measured from this height: with a radius of 2, a player whose position is level
    // with the site has to come within about 1.81 m horizontally.
    dispenser.SetLocalPosition(UP * STATION_GOODS_HEIGHT);
    // Apart from the dispenser, which carries the station and must stay active while the goods are
    // hidden.
    Object& goods = dispenser.CreateChild("Goods");

    auto& station = dispenser.Add<PickBullets>(goods);
    station.pickAmount = content.amount;
    station.timeRespawn = content.respawnSeconds;
    Dress(station, goods, content.look);
    site.GetWorld().Get<AudioSystem>().Preload(content.look.sound, site);
    return station;
}

void PreloadPickups(Object& holder, const PickupCatalog& pickups) {
    for (const auto& [name, content] : pickups) {
        // Inactive, so the samples are in the scene without being seen.
        AddModel(holder.CreateChild("Sample of " + name), content.look.model).SetActive(false);
        holder.GetWorld().Get<AudioSystem>().Preload(content.look.sound, holder);
    }
}

}
