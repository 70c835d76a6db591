/*
 * Passes the boost's jump settings to the player's manager, then spawns a particle effect at the
 * player's position and destroys it after its lifetime.
 */
#include "game/match/boost/boost_blast.h"

#include "engine/tween/tweens.h"
#include "game/player/health/player_controller_manager.h"

namespace Orvandel {

void BoostBlast::ApplyBoost(Engine::Object& player) const {
    auto* manager = player.Get<PlayerControllerManager>();
    if (!manager) return;
    manager->JumpWithBoost(Settings().jumpForce, Settings().jumpHeight);
    // The jump has been applied by now; only the effect depends on a particle being set.
    if (_particleBoost.empty()) return;

    player.GetScene().Instantiate("Boost Effect", nullptr, [&](Engine::Object& effect) {
        effect.SetPosition(player.Position());
        effect.Add<Engine::ParticleSystem>(_particleBoost).playsOnEnable = true;
        manager->GetTweens().After(effect, Settings().particleLifetime, [&effect] { effect.Destroy(); });
    });
}

}
