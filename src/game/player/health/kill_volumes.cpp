/*
 * Reports a player who enters the trigger as caught.
 */
#include "game/player/health/kill_volumes.h"

#include "game/app/scene_names.h"
#include "game/player/health/player_controller_manager.h"

namespace Orvandel {

void Trigger::OnCreate() {
    GetObject().Require<Engine::Collider>().TriggerEntered.Listen(*this, [](Engine::Collider& other) {
        const Engine::Object& object = other.GetObject();
        auto* player = object.Get<PlayerControllerManager>();
        // Null names no bot, so an attacker registered earlier is still the one reported with the
        // catch.
        if (player && object.Tag() == Tags::PLAYER) player->PlayerCaught(nullptr);
    });
}

}
