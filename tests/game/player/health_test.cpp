#include "engine/platform/java_bridge_stand_in.h"
#include "game/player/health/kill_volumes.h"
#include "game/player/player_yard.h"

namespace Orvandel {
namespace {

class PlayerHealth : public testing::Test, public Testing::PlayerYard {
protected:
    PlayerHealth() : PlayerYard({.isPhone = true}) {
        health.OnDamage.Listen(health, [this] { events += "damage "; });
        health.OnRestore.Listen(health, [this] { events += "restore "; });
        player.OnPlayerCaughtEvent.Listen(player, [this](EnemyManager*) { events += "caught "; });
    }

    int Pulses() { return world.Get<Engine::JavaBridgeStandIn>().vibrationCount; }

    Vantor::HealthManager& health = rig.health;
    PlayerControllerManager& player = rig.player;
    std::string events;
};

TEST_F(PlayerHealth, HealsOnlyTheWoundedAndAFatalHitCatchesOnceWithOnePulse) {
    // At full health this must raise no event. After the 30 damage, the largest int must fill
    // health up to 100 and not overflow.
    health.Heal(10);
    health.Damage(30);
    health.Heal(std::numeric_limits<int>::max());
    EXPECT_EQ(health.Health(), 100);
    EXPECT_EQ(Pulses(), 1);

    health.Damage(200);
    EXPECT_TRUE(player.IsDead());
    EXPECT_TRUE(Get<Games::Player::Input::PlayerControlsGate>().IsBlocked());
    // Once he is dead, damage, healing and a second catch must change nothing, so the string ends
    // with one "caught" and the fatal hit adds a single pulse.
    health.Damage(1);
    health.Heal(10);
    player.PlayerCaught(nullptr);
    EXPECT_EQ(health.Health(), 0);
    EXPECT_EQ(events, "damage restore damage caught ");
    EXPECT_EQ(Pulses(), 2);
}

TEST_F(PlayerHealth, KillVolumesCatchOnceEvenWhileHeIsInvulnerable) {
    // Two volumes in the same place are entered in the same moment, yet he may be caught once.
    for (int count = 0; count < 2; ++count) {
        auto& volume = AddBox({0, 1, 10}, {4, 2, 4});
        volume.isTrigger = true;
        volume.GetObject().Add<BorderMap>();
    }
    player.GrantInvulnerability(60);
    Wait(0.1);
    EXPECT_EQ(events, "");
    PlaceFeet({0, 0, 10});
    Wait(0.1);
    EXPECT_EQ(events, "caught ");
}

TEST_F(PlayerHealth, InvulnerabilityOnlyEverGrowsAndWaitsOutAPause) {
    EXPECT_FALSE(player.IsInvulnerable());
    player.GrantInvulnerability(1);
    Wait(0.5);
    // About half a second is left here. A shorter grant, a negative one and NaN must neither
    // shorten nor spoil it.
    for (const float seconds : {0.2f, -1.0f, NAN}) player.GrantInvulnerability(seconds);
    world.GetClock().SetTimeScale(0);
    Wait(2);
    world.GetClock().SetTimeScale(1);
    // Paused time does not count, so this is 0.9 of the granted second, and the next 0.2 passes
    // its end.
    Wait(0.4);
    EXPECT_TRUE(player.IsInvulnerable());
    Wait(0.2);
    EXPECT_FALSE(player.IsInvulnerable());
}

}
}
