/*
 * Checks timed changes to an object's position and scale by running a world for a set time and
 * reading the values it reaches. A fixture gives each test a fresh world with one target object.
 * Callbacks count or record what ran, so order and absence can be checked too.
 */
#include "engine/tween/tweens.h"

#include <gtest/gtest.h>

#include "support/run_for.h"

namespace Engine {
namespace {

using Testing::RunFor;

struct TweensTest : testing::Test {
    World world;
    Tweens& tweens = world.Get<Tweens>();
    Object& object = world.ActiveScene().CreateObject("target");
};

TEST_F(TweensTest, EasesOutByDefaultAndOnlyUnscaledOnesRunThroughAPause) {
    tweens.MoveLocal(object, {4, 0, 0}, 1);
    tweens.Scale(object, Vec3(3), 1).Unscaled();
    RunFor(world, 0.5);
    world.GetClock().SetTimeScale(0);
    RunFor(world, 0.5);
    // Halfway through, easing out has covered 1 - 0.5 × 0.5 = 0.75 of the 4 units, and the stopped
    // clock then holds the move at 3.
    EXPECT_NEAR(object.LocalPosition().x, 3, 1e-3f);
    EXPECT_EQ(object.LocalScale(), Vec3(3));
}

TEST_F(TweensTest, ASequenceStartsEachPartFromWhereTheLastEnded) {
    std::string diary;
    tweens.MakeSequence(object)
        .Append(tweens.MoveLocal(object, {4, 0, 0}, 1))
        .AppendCallback([&] { diary += "middle "; })
        .AppendInterval(1)
        .Append(tweens.MoveLocal(object, {8, 0, 0}, 1).SetEase(Ease::Linear))
        .AsTween()
        .OnComplete([&] { diary += "end"; });
    RunFor(world, 2.5);
    // The first move and the interval take 2 s, so the second move is half done: 4 + 0.5 × 4 = 6.
    EXPECT_NEAR(object.LocalPosition().x, 6, 1e-3f);
    RunFor(world, 0.5);
    EXPECT_EQ(diary, "middle end");
}

TEST_F(TweensTest, NeverCompletesOnceKilledOrOrphaned) {
    Object& doomed = object.CreateChild("doomed");
    int completions = 0;
    tweens.Scale(doomed, Vec3(2), 1).OnComplete([&] { ++completions; });
    tweens.MakeSequence(object).AppendInterval(0.5f).AppendCallback([&] { ++completions; });
    doomed.Destroy();
    tweens.Kill(object);
    RunFor(world, 2);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweensTest, APunchReturnsToTheScaleItFound) {
    tweens.PunchScale(object, Vec3(0.35f), 0.3f);
    RunFor(world, 0.05);
    EXPECT_NEAR(object.LocalScale().x, 1.35f, 0.01f);
    RunFor(world, 0.3);
    EXPECT_EQ(object.LocalScale(), Vec3(1));
}

}
}
