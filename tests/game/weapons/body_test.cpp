/*
 * Checks what happens to the player's body as it moves: fall damage, the ground sensor, sounds and
 * animations, and the movement modules of the Vantor package. The first tests leave PlayerMotor in
 * charge and act through keys or teleports. The module tests switch the motor off and feed
 * InputManager directly, because two movers on one body would spoil each other's distances.
 * Heights and distances are compared with ranges that follow from the speeds set here.
 */
#include "engine/animation/animator.h"
#include "firing_range.h"
#include "game/player/feeds/vantor_motion_feed.h"
#include "game/vantor/health/health_manager.h"
#include "game/vantor/input_manager.h"
#include "game/vantor/items/gun.h"
#include "game/vantor/movement/air_modules.h"
#include "game/vantor/movement/collisions.h"
#include "game/vantor/movement/damage_manager.h"
#include "game/vantor/movement/default_movement.h"
#include "game/vantor/movement/ground_modules.h"
#include "game/vantor/movement/player_helpers.h"
#include "game/vantor/sound/sfx_manager.h"

namespace {

using namespace Engine;
using namespace Vantor;
using Orvandel::Games::Player::PlayerMotor;
using Testing::FiringRange;

void Lift(FiringRange& range, float metres) {
    // The teleport keeps the place on the floor and changes just the height, so what follows is a
    // free drop.
    range.Get<PlayerMotor>().Teleport(range.Body().Position() + UP * metres, NO_ROTATION);
}

TEST(FallDamage, ComesOnlyFromARealDrop) {
    // The limit lies between a drop of 4.8 and one of 5.3 metres. The boosted jump shows that
    // height gained by the player's own jump is forgiven where a drop must hurt.
    const struct {
        const char* name;
        std::function<void(FiringRange&)> act;
        bool hurts;
    } cases[] = {
        {"a jump", [](auto& range) { range.Tap(Key::Space); }, false},
        {"a low drop", [](auto& range) { Lift(range, 4.8f); }, false},
        {"the strongest boost", [](auto& range) { range.Tap(Key::Space), range.Player().JumpWithBoost(0, 36); }, false},
        {"a high drop", [](auto& range) { Lift(range, 5.3f); }, true},
    };
    // One body goes through all four cases and each expects its health counted down from the
    // maximum, so the case that hurts has to stay last.
    FiringRange range;
    const HealthManager& health = range.Body().Require<HealthManager>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.act(range);
        range.driver.Wait(4);
        const int expected = health.maxHealth - (c.hurts ? range.Body().Require<DamageManager>().fallDamage : 0);
        EXPECT_EQ(health.Health(), expected);
        // The same number must also be on screen, which catches a display that was not refreshed
        // after the damage.
        EXPECT_TRUE(range.driver.IsVisible(std::to_string(expected)));
    }
}

TEST(Collisions, NeitherALowSpawnNorAWalkDownhillCountsAsAFall) {
    FiringRange range;
    Object& body = range.Body();
    Object& floor = range.AddBox({0, 0, 0}, {4, 1, 4});
    // With the motor off the body stays exactly where the test puts it between frames.
    body.Require<PlayerMotor>().SetEnabled(false);
    const auto standAt = [&](float height) {
        // The floor is 1 thick, so its centre lies half a metre below the wanted top. The place
        // 100 metres along x is away from everything else in the match.
        floor.SetPosition({100, height - 0.5f, 0});
        body.SetPosition({100, height + 0.95f, 0});
    };

    standAt(-6);
    // The sensor is added when the body already stands at -6. If it took 0 as its starting height,
    // the first frame would report a fall of 6 metres.
    auto& sensor = body.Add<Collisions>();
    int falls = 0;
    sensor.onFall.Listen(sensor, [&](float) { ++falls; });
    range.driver.Step();
    ASSERT_TRUE(sensor.isGrounded);

    // Downhill, then a hop that meets a step on its way up.
    standAt(-9);
    range.driver.Step();
    body.SetPosition(body.Position() + UP * 0.3f);
    range.driver.Step();
    ASSERT_FALSE(sensor.isGrounded);
    // The body goes from -7.75 in the hop to -7.65 on the step, so it lands while rising. Measured
    // from the old ground at -6 this would look like a fall of 2.6 metres, so the sensor must have
    // moved its reference down with the walk.
    standAt(-8.6f);
    range.driver.Step();
    EXPECT_EQ(falls, 0);
}

TEST(PlayerBody, IsHeardAndSwingsTheWeaponAsHeMoves) {
    FiringRange range;
    const Animator& gun = *range.Held<Gun>().gunAnimator;
    const Animator& arms = *range.Rig().GetObject().Parent()->Get<Animator>();
    range.driver.SetKey(Key::W, true);
    // Hears sees just the clips playing at that moment, so the wait has to end while a step can
    // still be heard.
    range.driver.Wait(0.45);
    EXPECT_TRUE(range.Hears("player/step"));
    EXPECT_EQ(gun.CurrentState(), "Run");

    range.Tap(Key::Space);
    EXPECT_TRUE(range.Hears("player/jump"));
    EXPECT_EQ(arms.CurrentState(), "Jump");

    range.driver.SetKey(Key::W, false);
    // Six metres is above the drop that hurts, so landing must give both the landing and the hurt
    // sound.
    Lift(range, 6);
    while (!range.Body().Require<Collisions>().isGrounded) range.driver.Step();
    // One more frame after touching the ground lets the sounds and the animation react to it.
    range.driver.Step();
    for (const char* sound : {"player/land", "player/hurt"}) EXPECT_TRUE(range.Hears(sound));
    EXPECT_EQ(arms.CurrentState(), "Land");

    // With no sounds assigned, taking damage must still pass without an exception. The check is
    // made by the destructor of FiringRange, which counts the logged ones.
    range.Body().Require<SFXManager>().playerSFX = {};
    range.Body().Require<HealthManager>().Damage(1);
}

// Hands the body from the motor to the package's own movement.
void EnableModules(FiringRange& range) {
    Object& body = range.Body();
    body.Require<PlayerMotor>().SetEnabled(false);
    body.Require<Orvandel::Games::Player::VantorMotionFeed>().SetEnabled(false);
    for (MovementModule* module : body.GetAllInChildren<MovementModule>()) {
        // The modules must come switched off, or they would compete with the motor in normal play.
        EXPECT_FALSE(module->IsEnabled());
        module->SetEnabled(true);
    }
    auto& controller = body.Require<PlayerController>();
    controller.SetEnabled(true);
    controller.defaultMovement->strafeSpeed = controller.defaultMovement->crouchSpeed = 1;
    // A gravity of 20 and a jump at 6 give a peak of 6 * 6 / (2 * 20) = 0.9 metres after 6 / 20 =
    // 0.3 seconds, which is why the jump act waits 0.3 and expects 0.8 to 1.1.
    controller.gravity->gravityForce = -20;
    controller.jumping->jumpVelocity = 6;
    // In the case of three jumps the first two end near 1.8 metres after 0.6 seconds. The refused
    // third leaves a fall of 0.9 in the next 0.3, so about 0.9 remains, where an accepted one
    // would give 2.7.
    controller.jumping->airJumps = 1;
    controller.crouching->crouchHeight = 1;
    controller.crouching->crouchingSpeed = 20;
    controller.sliding->slidingVelocity = 12;
    controller.sliding->slideDuration = 1;
    // The run covers nearly 3 metres in half a second, close to 6 metres a second. That is above
    // this threshold, so a crouch on the run becomes a slide, while one from standing does not.
    controller.sliding->slidingSpeedThreshold = 5;
    body.Require<Climbing>().climbingSpeed = 2;
    // The modules get one frame to settle before the caller notes the starting position.
    range.driver.Step();
}

TEST(MovementModules, MoveTheBodyWhenEnabled) {
    using Act = std::function<void(FiringRange&, InputManager&)>;
    // The input is left on when the act ends, so the acts that follow it in a case still have the
    // player pushing forward.
    const Act run = [](auto& range, auto& input) { input.moveInput = {0, 1}, range.driver.Wait(0.5); };
    const Act jump = [](auto& range, auto& input) { input.JumpInputDown(), range.driver.Wait(0.3); };
    const Act crouch = [](auto& range, auto& input) { input.CrouchInputDown(), range.driver.Wait(0.5); };
    const Act stand = [](auto& range, auto& input) { input.CrouchInputUp(), range.driver.Wait(0.5); };
    const Act rest = [](auto& range, auto&) { range.driver.Wait(1); };
    const Act ladder = [](FiringRange& range, auto&) {
        range.AddBox({0, 0, 1}, {2, 20, 1}).SetLayer(20);
        // The ladder sits on a layer of its own and the mask names just that layer, so walls and
        // floor do not become climbable.
        range.Body().Require<Climbing>().climbingLayerMask = LayerBit(20);
    };
    const Act steepSlope = [](FiringRange& range, auto&) {
        range.AddBox({0, 0, 0}, {4, 0.1f, 12}).SetRotation(Euler(60, 0, 0));
        Lift(range, 2.5f);
    };
    const Act respawn = [](FiringRange& range, auto&) {
        auto& respawn = range.Body().Require<PlayerRespawn>();
        respawn.respawnPosition = range.GetScene().CreateObject("Respawn");
        // The respawn point lies 5 metres behind the body at the same height, hence a forward
        // distance of exactly -5 and no rise.
        respawn.respawnPosition->SetPosition(range.Body().Position() - FORWARD * 5.0f);
        respawn.RespawnPlayer();
    };
    const struct {
        const char* name;
        std::vector<Act> acts;
        Vec2 forward, rise;  // the least and the most
    } cases[] = {
        {"running", {run}, {2.8f, 3}, {0, 0}},
        {"jumping", {jump}, {0, 0}, {0.8f, 1.1f}},
        {"landing", {jump, rest}, {0, 0}, {0, 0}},
        {"one air jump, not two", {jump, jump, jump}, {0, 0}, {0.8f, 1.3f}},
        {"crouching", {crouch}, {0, 0}, {-0.4f, -0.4f}},
        {"standing up", {crouch, stand}, {0, 0}, {0, 0}},
        {"sliding", {run, crouch}, {7, 8}, {-0.4f, -0.4f}},
        {"climbing", {ladder, run}, {0, 0.2f}, {0.8f, 1}},
        {"a steep slope", {steepSlope, rest, rest}, {1, 9}, {0, 0}},
        {"respawning", {respawn}, {-5, -5}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new match for each case, since the acts leave input, boxes and changed settings
        // behind.
        FiringRange range;
        EnableModules(range);
        const Vec3 start = range.Body().Position();
        for (const Act& act : c.acts) act(range, range.Get<InputManager>());
        const Vec3 moved = range.Body().Position() - start;
        // Clamping returns the value itself when it is in range and the nearer bound otherwise, so
        // this accepts the range widened by 0.06 at both ends. For running, 2.75 is compared with
        // 2.8 and passes, while 2.7 fails.
        EXPECT_NEAR(moved.z, std::clamp(moved.z, c.forward.x, c.forward.y), 0.06f);
        EXPECT_NEAR(moved.y, std::clamp(moved.y, c.rise.x, c.rise.y), 0.06f);
    }
}

}
