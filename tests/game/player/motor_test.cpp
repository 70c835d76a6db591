/*
 * Measures how the player moves and what his camera does by pressing keys in the test yard and
 * reading positions and speeds. The tests on the Motor fixture run at 20, 60 and 240 frames a
 * second with the same expected numbers, so movement that depends on the frame length fails.
 * Others check the hop, steering and shake arithmetic directly, without a world. The last one
 * walks real maps along navigation paths to find places where he gets stuck.
 */
#include "engine/assets/assets.h"
#include "engine/assets/map_data.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/map_collider.h"
#include "game/player/movement/motor_math.h"
#include "game/player/player_yard.h"

namespace Orvandel::Games::Player {
namespace {

using Engine::Key;
using Engine::Vec2;
using Engine::Vec3;
using Settings::ControlsSettingsService;
using Testing::PlayerYard;

class Motor : public testing::TestWithParam<int> {
protected:
    PlayerYard yard{{.frameRate = double(GetParam())}};
    PlayerMotor& motor = yard.rig.motor;
};
INSTANTIATE_TEST_SUITE_P(FrameRates, Motor, testing::Values(20, 60, 240));

TEST_P(Motor, RunsWhereTheViewPointsAndStopsInAQuarterOfASecond) {
    // Yaw 90 faces along x. The downward pitch must not slow him or tilt his body.
    yard.Get<Input::PlayerInputSource>().SetLook(90, 40);
    yard.Press(Key::W);
    yard.Wait(0.25);
    EXPECT_NEAR(motor.Velocity().x, 6, 0.01);
    EXPECT_NEAR(motor.ActualHorizontalSpeed(), 6, 0.01);
    EXPECT_NEAR(yard.rig.body.Forward().x, 1, 1e-4);
    yard.Release(Key::W);
    yard.Wait(0.2);
    // He slows by 24 a second: 6 - 24 * 0.2 = 1.2, and he stands still after 0.25 seconds.
    EXPECT_NEAR(motor.ActualHorizontalSpeed(), 1.2, 0.01);
    yard.Wait(0.1);
    EXPECT_EQ(motor.ActualHorizontalSpeed(), 0);
}

TEST_P(Motor, ChainedHopsBuildSpeedUpToTheCeilingAndWidenTheView) {
    yard.Press(Key::W);
    yard.Wait(1);
    EXPECT_NEAR(yard.rig.look.FovBoostDegrees(), 0, 0.05);
    yard.Press(Key::Space);
    for (int hops = 0; hops < 9; ++hops) {
        ASSERT_TRUE(yard.WaitUntil([&] { return yard.jumps > hops; }));
        // The first jump keeps the running speed of 6 and each further hop adds 0.9. Hop 5 gives
        // 10.5, and hop 6 would give 11.4 but is cut to the ceiling.
        EXPECT_NEAR(motor.Velocity().z, std::min(6 + 0.9 * hops, 10.704545), 0.01) << hops;
    }
    EXPECT_NEAR(yard.rig.look.FovBoostDegrees(), 12, 0.05);

    // Space is still down, so he goes on hopping, and without a direction key the speed must stay.
    yard.Release(Key::W);
    yard.Wait(2);
    EXPECT_NEAR(motor.Velocity().z, 10.704545, 0.01);
}

TEST_P(Motor, JumpsOntoACrateButNotOntoAWall) {
    // The crate's top is at 0.9 and the wall right behind it reaches 2.6, so he should end up
    // standing on the crate.
    yard.AddBox({0, 0.45f, 4}, {4, 0.9f, 4});
    yard.AddBox({0, 1.3f, 8}, {4, 2.6f, 4});
    yard.Press(Key::W);
    yard.Press(Key::Space);
    yard.Wait(4);
    yard.Release(Key::Space);
    yard.Wait(1);
    EXPECT_NEAR(yard.Feet().y, 0.9, 0.02);
}

TEST_P(Motor, StaysGroundedRunningDownTheSteepestSlope) {
    yard.AddBox({0, 20, 0}, {10, 1, 60}, yard.rig.controller.SlopeLimit() - 1);
    yard.PlaceFeet({0, 21.5f, 0});
    yard.Wait(1);
    yard.Press(Key::W);
    EXPECT_FALSE(yard.WaitUntil([&] { return !motor.IsGrounded(); }, 2));
    // Shows that he really ran down the slope, since standing still would also keep him grounded.
    EXPECT_LT(yard.Feet().y, 10);
}

TEST_P(Motor, ACeilingEndsAJumpAndABoost) {
    yard.rig.player.JumpWithBoost(0, 32);
    EXPECT_TRUE(yard.WaitUntil([&] { return yard.Feet().y > 3.2f; }));
    // Lets him land before the box, whose underside is at 2.2, is put over him.
    yard.Wait(2);

    yard.AddBox({0, 2.7f, 0}, {4, 1, 4});
    yard.Tap(Key::Space);
    // An unhindered jump lasts about 0.58 seconds and rises for half of that, so a stop within
    // 0.15 can come only from the ceiling.
    EXPECT_TRUE(yard.WaitUntil([&] { return yard.jumps == 1 && motor.Velocity().y <= 0; }, 0.15));
    yard.Wait(1);
    yard.rig.player.JumpWithBoost(0, 32);
    yard.Wait(0.3);
    EXPECT_GT(yard.Feet().y, 0.05f);
    yard.Wait(0.4);
    EXPECT_TRUE(motor.IsGrounded());
}

TEST(Jumping, WorksForAMomentAfterALedgeUnlessABoostHasLifted) {
    const struct {
        // The delay counts from the moment he leaves the ledge: a jump still works after 0.05
        // seconds but not after 0.15. A boost uses up that grace, so the same 0.05 gives no jump.
        double delay;
        bool isBoosted, jumps;
    } cases[] = {{0.05, false, true}, {0.15, false, false}, {0.05, true, false}};
    for (const auto& c : cases) {
        PlayerYard yard;
        yard.AddBox({0, 5, 0}, {4, 10, 4});
        yard.PlaceFeet({0, 10, 0});
        yard.Wait(0.2);
        yard.Press(Key::W);
        ASSERT_TRUE(yard.WaitUntil([&] { return !yard.rig.motor.IsGrounded(); }));
        if (c.isBoosted) yard.rig.player.JumpWithBoost(0, 1);
        yard.Wait(c.delay);
        yard.Press(Key::Space);
        yard.Wait(0.3);
        EXPECT_EQ(yard.jumps, c.jumps ? 1 : 0) << c.delay;
    }
}

TEST(Jumping, WithoutAutoJumpTakesAPressShortlyBeforeLandingAndNeverRepeats) {
    constexpr double AIR_SECONDS = 0.58;
    for (const double beforeLanding : {0.1, 0.25}) {
        PlayerYard yard;
        yard.Get<ControlsSettingsService>().TrySetAutoJump({}, false);
        yard.Tap(Key::Space);
        // The second press comes 0.48 or 0.33 seconds into the jump. The first is close enough to
        // landing to be remembered, the other too early. Space then stays down for three seconds,
        // which must not cause further jumps.
        yard.Wait(AIR_SECONDS - beforeLanding);
        yard.Press(Key::Space);
        yard.Wait(3);
        EXPECT_EQ(yard.jumps, beforeLanding < 0.15 ? 2 : 1);
    }
}

TEST(Bunnyhop, TurnsWithoutLosingSpeed) {
    const MovementProfile profile;
    // The hop adds 0.9 to the speed of 8 and turns halfway towards the wanted direction, which
    // gives 8.9 at 45 degrees.
    const Vec2 hopped = BunnyhopMath::Hop({0, 8}, {1, 0}, profile);
    EXPECT_NEAR(hopped.x, 8.9 * std::sqrt(0.5), 1e-4);
    EXPECT_NEAR(hopped.y, hopped.x, 1e-4);

    // Steering turns the velocity by 30 degrees in 0.125 seconds, so x is -10 * sin 30 = -5 and
    // the length stays 10.
    const Vec2 steered = BunnyhopMath::AirSteer({0, 10}, {-1, 0}, profile, 0.125f);
    EXPECT_NEAR(steered.x, -5, 1e-4);
    EXPECT_NEAR(glm::length(steered), 10, 1e-4);
}

TEST(CameraRig, BobsAndStepsAtEyeHeightAndHoldsStillWhenMotionIsOff) {
    for (const bool hasMotion : {true, false}) {
        PlayerYard yard;
        yard.Get<ControlsSettingsService>().TrySetCameraMotion({}, hasMotion);
        int steps = 0;
        yard.rig.look.OnFootstepEvent.Listen(yard.rig.look, [&](Engine::Sender) { ++steps; });
        const float eyes = 1.6f + yard.rig.controller.SkinWidth();
        float swing = 0;
        yard.Press(Key::W);
        // The condition runs every frame and is used here to record the largest swing on the way.
        // Ten steps must be heard over the 19 units with or without camera motion.
        yard.WaitUntil([&] {
            swing = std::max(swing, std::abs(yard.rig.camera.GetObject().Position().y - eyes));
            return yard.Feet().z > 19;
        });
        EXPECT_EQ(steps, 10);
        EXPECT_NEAR(swing, hasMotion ? 0.035 : 0, 0.004);
    }
}

TEST(CameraRig, DipsOnLandingAndHalfAsDeepInAHop) {
    const auto deepestDip = [](bool hops) {
        PlayerYard yard;
        yard.PlaceFeet({0, 2.3f, 0});
        if (hops) yard.Press(Key::Space);
        float dip = 0;
        for (int frame = 0; frame < 50; ++frame) {
            yard.Step();
            dip = std::max(dip, -yard.rig.headBob.LocalPosition().y);
        }
        return dip;
    };
    EXPECT_NEAR(deepestDip(false), 0.11, 0.01);
    EXPECT_NEAR(deepestDip(true), 0.055, 0.01);
}

TEST(CameraRig, AShakeYieldsOnlyToAStrongerOneAndDiesAwayEvenInAPause) {
    CameraShakeState shake;
    shake.Add(0.2f, 1);
    shake.Tick(0.1f);
    shake.Add(0.1f, 1);
    // Strength fades with the square of the time left: 0.2 * 0.9 * 0.9 = 0.162, so the weaker 0.1
    // is ignored. After 0.4 seconds only 0.2 * 0.36 = 0.072 remains, and the same 0.1 takes over.
    EXPECT_NEAR(shake.Strength(), 0.162, 1e-4);
    shake.Tick(0.3f);
    shake.Add(0.1f, 1);
    EXPECT_NEAR(shake.Strength(), 0.1, 1e-4);

    PlayerYard yard;
    yard.world.GetClock().SetTimeScale(0);
    const auto isShaken = [&] { return yard.rig.headBob.LocalPosition().x != 0; };
    // At a distance of 20 this lies outside the range of 10 and must not be felt, while the same
    // shake from 5 away must.
    yard.rig.look.ShakeFrom({20, 0, 0}, 0.2f, 10, 0.5f);
    EXPECT_FALSE(yard.WaitUntil(isShaken, 0.2));
    yard.rig.look.ShakeFrom({5, 0, 0}, 0.2f, 10, 0.5f);
    EXPECT_TRUE(yard.WaitUntil(isShaken, 0.2));
    yard.Wait(0.5);
    EXPECT_FALSE(isShaken());
}

// Steers at each corner in turn.
bool WalkAlong(PlayerYard& yard, const Engine::NavMeshPath& path) {
    for (const Vec3 corner : path.Corners()) {
        const bool isReached = yard.WaitUntil(
            [&] {
                // Height is ignored, so a corner counts as reached within 0.3 along the ground.
                // The caller has to hold the forward key, as this only turns the view.
                const Vec3 way = Engine::Horizontal(corner - yard.Feet());
                yard.Get<Input::PlayerInputSource>().SetLook(std::atan2(way.x, way.z) * Engine::RAD_TO_DEG, 0);
                return glm::length(way) < 0.3f;
            },
            30);
        if (!isReached) return false;
    }
    return true;
}

TEST_P(Motor, WalksToEveryBotSpawnOfEveryMapWithoutSticking) {
    const Engine::Assets assets;
    const auto names = assets.List("maps", ".map");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const Engine::MapData map = Engine::ReadMap(assets.PathOf(name + ".map"));
        const Engine::NavMesh mesh(map.navMesh);
        const Vec3 start = map.MarkersOfKind(Engine::MapMarkerKind::PLAYER_SPAWN).front().position;
        // The yard's floor is left out so that he can stand on nothing but the map. One yard
        // serves all goals of a map, and he is put back at the start for each.
        PlayerYard onMap({.frameRate = double(GetParam()), .hasFloor = false});
        onMap.world.ActiveScene().CreateObject("Map").Add<Engine::MapCollider>(map);
        onMap.Press(Key::W);
        for (const auto& goal : map.MarkersOfKind(Engine::MapMarkerKind::BOT_SPAWN)) {
            Engine::NavMeshPath path;
            ASSERT_TRUE(mesh.CalculatePath(start, goal.position, path));
            onMap.PlaceFeet(start);
            EXPECT_TRUE(WalkAlong(onMap, path))
                << fmt::format("{}: stuck at {}, {}, {}", name, onMap.Feet().x, onMap.Feet().y, onMap.Feet().z);
        }
    }
}

}
}
