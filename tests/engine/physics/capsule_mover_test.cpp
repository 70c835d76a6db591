/*
 * Walks a capsule through scenes built from convex hulls and checks where its feet end up, at
 * three frame rates. A test resets the walker, adds boxes and ramps, and then steps with a wanted
 * velocity; the fixture adds gravity, gathers the hulls nearby and passes them to CapsuleMover.
 * The state that a move returns is the input of the next one, and its contact flags decide the
 * vertical speed. Positions in the tests are relative to the fixture's origin.
 */
#include "engine/physics/capsule_mover.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <vector>

namespace Engine {
namespace {

constexpr float RUN_SPEED = 6;
// At 20 frames a second this is 0.535 m in a single move, far more than the thickness of the
// thinnest walls below.
constexpr float HOP_SPEED = 10.7f;
constexpr Vec3 AHEAD{0, 0, 1};

// A walker with gravity on a large floor, far enough from the origin for rounding to matter.
class CapsuleWalk : public testing::TestWithParam<int> {
protected:
    static constexpr Vec3 ORIGIN{80, 3, -70};

    CapsuleWalk() { Reset(); }

    void Reset(Vec3 feet = Vec3(0)) {
        _obstacles.clear();
        AddBox({-100, -1, -100}, {100, 0, 100});
        // The centre is half the height plus the skin width above the feet, so a walker at rest on
        // the floor has its feet at 0, as Feet() works out in reverse.
        _state = {ORIGIN + feet + Vec3(0, _shape.height / 2 + _shape.skinWidth, 0), {}, 0};
        _verticalSpeed = 0;
        _airborneFrames = 0;
    }

    void AddHull(std::vector<Vec3> points) {
        for (Vec3& point : points) point += ORIGIN;
        _obstacles.push_back({_points.emplace_back(std::move(points)), 0});
    }

    // Turned about the vertical axis through `min`.
    void AddBox(Vec3 min, Vec3 max, float yaw = 0) {
        const Quat turn = Euler(0, yaw, 0);
        constexpr int CORNERS = 8;
        std::vector<Vec3> corners;
        corners.reserve(CORNERS);
        // The three bits of the index choose between min and max on x, y and z: 5 is binary 101
        // and gives max x, min y and max z.
        for (int i = 0; i < CORNERS; ++i)
            corners.push_back(min + turn * ((max - min) * Vec3(i & 1, i >> 1 & 1, i >> 2)));
        AddHull(corners);
    }

    // Rises from z = foot to its crest; the two may be in either order.
    void AddRamp(float foot, float crest, float height) {
        // Two points at the foot, two under the crest and two on top of it make a wedge. With the
        // crest at a smaller z than the foot it rises the other way.
        AddHull({{-5, 0, foot}, {5, 0, foot}, {-5, 0, crest}, {5, 0, crest}, {-5, height, crest}, {5, height, crest}});
    }

    void Step(Vec3 velocity) {
        const float deltaTime = 1.0f / float(GetParam());
        // On the ground a steady 2 m/s downwards presses the walker against the floor, so it
        // follows slopes and stairs down. In the air, or while rising from a jump, gravity takes
        // off 22 m/s each second, which is 1.1 m/s a frame at 20 frames a second.
        _verticalSpeed = _state.flags.below && _verticalSpeed <= 0 ? -2 : _verticalSpeed - 22 * deltaTime;
        const Vec3 motion = (velocity + Vec3(0, _verticalSpeed, 0)) * deltaTime;
        // The mover sees only the hulls that overlap this box, so one that Reach wrongly left out
        // could be walked through. SmallestGap measures against every hull and would show it.
        const Bounds reach = CapsuleMover::Reach(_shape, _state.center, motion);
        std::vector<ConvexShape> near;
        for (const ConvexShape& obstacle : _obstacles) {
            if (reach.Overlaps(Bounds::Of(obstacle))) near.push_back(obstacle);
        }
        _state = CapsuleMover(_shape, near).Move(_state, motion);
        // A ceiling takes away the upward speed; without this the walker would hang there until
        // gravity had used it up.
        if (_state.flags.above) _verticalSpeed = std::min(_verticalSpeed, 0.0f);
        _airborneFrames += !_state.flags.below;
    }

    void Walk(Vec3 velocity, float seconds) {
        for (int frame = 0; frame < int(seconds * float(GetParam())); ++frame) Step(velocity);
    }

    Vec3 Feet() const { return _state.center - ORIGIN - Vec3(0, _shape.height / 2 + _shape.skinWidth, 0); }

    float SmallestGap() const {
        // The axis ends one radius short of the top and bottom, where the round caps begin.
        const Vec3 halfAxis{0, _shape.height / 2 - _shape.radius, 0};
        const Capsule body{_state.center - halfAxis, _state.center + halfAxis, _shape.radius};
        // Gaps above 1 m are reported as 1.
        float gap = 1;
        for (const ConvexShape& obstacle : _obstacles) gap = std::min(gap, MeasureGap(body, obstacle).distance);
        return gap;
    }

    WalkerShape _shape;
    WalkerState _state;
    float _verticalSpeed = 0;
    int _airborneFrames = 0;
    // A deque does not move its elements when one is added at the end, so shapes made earlier can
    // go on referring to their points.
    std::deque<std::vector<Vec3>> _points;
    std::vector<ConvexShape> _obstacles;
};

INSTANTIATE_TEST_SUITE_P(FrameRates, CapsuleWalk, testing::Values(20, 60, 240), testing::PrintToStringParamName());

TEST_P(CapsuleWalk, SlidesAlongAWallOfManyPiecesWithoutJitterOrLossOfSpeed) {
    for (float z = -2; z < 20; ++z) AddBox({1, 0, z}, {1.2f, 3, z + 1});
    Walk({4, 0, 4}, 0.5f);
    for (int frame = 0; frame < 2 * GetParam(); ++frame) {
        Step({4, 0, 4});
        // The walker rests one radius and one skin width from the wall's face, and the seams
        // between the pieces must not move it by more than 2 mm.
        ASSERT_NEAR(Feet().x, 1 - _shape.radius - _shape.skinWidth, 0.002f);
        ASSERT_NEAR(Feet().y, 0, 0.002f);
    }
    // Half a second and then two more at 4 m/s along the wall make 10 m, so sliding costs no
    // speed.
    EXPECT_NEAR(Feet().z, 10, 0.05f);
    EXPECT_EQ(_airborneFrames, 0);
}

TEST_P(CapsuleWalk, ClimbsAStepOnlyUpToItsStepOffset) {
    // Steps up to 0.34 m are climbed and those from 0.38 m are not. The slow case moves 3.3 mm a
    // frame at the highest rate, and the slanted one meets the step almost sideways.
    const struct {
        float step;
        Vec3 velocity;
        bool climbs;
    } cases[] = {{0.05f, {0, 0, 6}, true},    {0.2f, {0, 0, 6}, true},        {0.34f, {0, 0, 6}, true},
                 {0.34f, {0, 0, 0.8f}, true}, {0.25f, {5.8f, 0, 1.5f}, true}, {0.38f, {0, 0, HOP_SPEED}, false},
                 {0.6f, {0, 0, 6}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.step << " m at " << c.velocity.z << " m/s");
        Reset();
        AddBox({-50, 0, 1}, {50, c.step, 50});
        Walk(c.velocity, 2);
        EXPECT_NEAR(Feet().y, c.climbs ? c.step : 0, 0.01f);
        EXPECT_EQ(_airborneFrames, 0);
    }
}

TEST_P(CapsuleWalk, RunsUpAndDownStairsAtSpeedWithoutLeavingTheGround) {
    // Ten steps of 0.18 m make 1.8 m. The boxes all reach back to z = 30 and so overlap, and the
    // last riser is at z = 3.52, well within the 6 m run.
    for (float step = 0; step < 10; ++step) AddBox({-5, 0, 1 + 0.28f * step}, {5, 0.18f * (step + 1), 30});
    Walk(AHEAD * RUN_SPEED, 1);
    EXPECT_NEAR(Feet().y, 1.8f, 0.01f);
    EXPECT_NEAR(Feet().z, RUN_SPEED, RUN_SPEED * 0.05f);
    Walk(-AHEAD * RUN_SPEED, 1);
    EXPECT_NEAR(Feet().y, 0, 0.01f);
    EXPECT_EQ(_airborneFrames, 0);
}

TEST_P(CapsuleWalk, WalksSlopesOnlyUpToItsLimitAndStaysGroundedGoingDown) {
    for (const float degrees : {15.0f, 35.0f, 50.0f, 53.0f, 75.0f}) {
        SCOPED_TRACE(degrees);
        Reset();
        // The ramp is 2 m high, so its length is 2 / tan(angle): at 35 degrees 2.86 m, with the
        // crest at z = 3.86.
        const float crest = 1 + 2 / std::tan(degrees * DEG_TO_RAD);
        AddRamp(1, crest, 2);
        AddBox({-5, 0, crest}, {5, 2, 40});
        Walk(AHEAD * HOP_SPEED, 1);
        EXPECT_NEAR(Feet().y, degrees <= _shape.slopeLimit ? 2 : 0, 0.01f);
        Walk(-AHEAD * HOP_SPEED, 1);
        EXPECT_NEAR(Feet().y, 0, 0.01f);
        EXPECT_EQ(_airborneFrames, 0);
    }
}

TEST_P(CapsuleWalk, StandsStillOnAGentleSlopeAndSlidesOffASteepOne) {
    // The ramp is 3 m high at z = 4, so the walker falls about a metre first and must not slide
    // when it lands. It slopes 36.9 degrees, and the second one 63.4.
    Reset({0, 4, 4});
    AddRamp(0, 8, 6);
    Walk(Vec3(0), 2);
    EXPECT_NEAR(Feet().z, 4, 0.001f);
    EXPECT_TRUE(_state.flags.below);

    Reset({0, 6, 2});
    AddRamp(0, 4, 8);
    Walk(Vec3(0), 2);
    EXPECT_NEAR(Feet().y, 0, 0.01f);
}

TEST_P(CapsuleWalk, LeavesTheGroundAtACliff) {
    Reset({0, 5, 0});
    AddBox({-5, 0, -5}, {5, 5, 1});
    // The edge is passed after a sixth of a second. The little height lost by the end shows a
    // fall, not a snap to the floor 5 m below.
    Walk(AHEAD * RUN_SPEED, 0.3f);
    EXPECT_FALSE(_state.flags.below);
    EXPECT_GT(Feet().y, 4.3f);
}

TEST_P(CapsuleWalk, StopsAtACeilingAndTakesNoStepThatHasNoHeadRoom) {
    // Stopping with the feet at about 0.2 m means that the walker takes up about 1.9 m. Above the
    // 0.3 m ledge there is only 1.8 m, so it must stay in front of it.
    AddBox({-5, 2.1f, -5}, {5, 2.2f, 5});
    AddBox({-5, 0, 1}, {5, 0.3f, 5});
    // Without the ceiling this speed would carry the walker more than 3 m up.
    _verticalSpeed = 12;
    bool hitCeiling = false;
    for (int frame = 0; frame < GetParam(); ++frame) {
        Step(Vec3(0));
        hitCeiling |= _state.flags.above;
        ASSERT_LT(Feet().y, 0.201f);
    }
    EXPECT_TRUE(hitCeiling);
    Walk(AHEAD * RUN_SPEED, 1);
    EXPECT_LT(Feet().z, 1);
    EXPECT_GT(SmallestGap(), 0.04f);
}

TEST_P(CapsuleWalk, RestsInAnAcuteCornerAndWalksOutOfIt) {
    // Both walls start at z = 5 and run back past the walker, 12 degrees to either side, so they
    // close ahead of it at 24 degrees. The negative width of the second puts its thickness on the
    // outside too.
    AddBox({0, 0, 5}, {0.2f, 3, 15}, 180 + 12);
    AddBox({0, 0, 5}, {-0.2f, 3, 15}, 180 - 12);
    Walk({0.5f, 0, HOP_SPEED}, 1);
    const Vec3 rest = Feet();
    for (int frame = 0; frame < GetParam(); ++frame) {
        Step({0.5f, 0, HOP_SPEED});
        ASSERT_LT(glm::distance(Feet(), rest), 0.002f);
    }
    Walk(-AHEAD * RUN_SPEED, 0.5f);
    EXPECT_NEAR(Feet().z, rest.z - 3, 0.01f);
}

TEST_P(CapsuleWalk, StandsBetweenTwoSteepSlopes) {
    Reset({0, 4, 0.3f});
    // Each slope is 63.4 degrees, as steep as the one the walker slid off above, but wedged
    // between the two it counts as standing.
    AddRamp(0, 3, 6);
    AddRamp(0, -3, 6);
    Walk(Vec3(0), 2);
    EXPECT_TRUE(_state.flags.below);
    EXPECT_NEAR(Feet().z, 0, 0.01f);
}

TEST_P(CapsuleWalk, PushesOutOfWhatItStartsIn) {
    for (const float depth : {0.1f, 0.7f}) {
        Reset({0, -depth, 0});
        // A tenth of a second is two frames at the lowest rate, so even the deeper start has to be
        // resolved that fast.
        Walk(Vec3(0), 0.1f);
        EXPECT_NEAR(Feet().y, 0, 0.01f) << depth;
    }
}

TEST_P(CapsuleWalk, NeverEntersAShapeOrLeavesARoomOfThinWalls) {
    AddBox({-6, 0, -6.01f}, {6, 20, -6});
    AddBox({-6, 0, 6}, {6, 20, 6.01f});
    AddBox({-6.01f, 0, -6}, {-6, 20, 6});
    AddBox({6, 0, -6}, {6.01f, 20, 6});
    AddRamp(3, 6, 2);
    AddRamp(-4, -6, 4);
    // The fixed seed repeats the same room and dashes from run to run, so a failure can be
    // replayed.
    std::mt19937 random(7);
    const auto between = [&](float low, float high) { return low + (high - low) * float(random() % 1000) / 1000; };
    for (int i = 0; i < 10; ++i) {
        // Boxes begin at least 2 m to the side and are at most 1.42 m across the diagonal, which
        // keeps the start in the middle free. Those with an index divisible by 3 may float.
        const Vec3 corner{between(2, 5) * (i % 2 ? 1.0f : -1.0f), i % 3 ? 0 : between(0, 2.5f), between(-5, 5)};
        AddBox(corner, corner + Vec3{between(0.02f, 1), between(0.1f, 1.5f), between(0.02f, 1)}, between(0, 360));
    }
    for (int dash = 0; dash < 60; ++dash) {
        const float heading = between(0, 6.28f);
        // Odd dashes begin with a jump if the walker stands on something.
        if (dash % 2 && _state.flags.below) _verticalSpeed = 6.5f;
        for (int frame = 0; frame < GetParam() / 2; ++frame) {
            Step(Vec3(std::sin(heading), 0, std::cos(heading)) * HOP_SPEED);
            ASSERT_GT(SmallestGap(), 0.04f);
            ASSERT_LT(std::max(std::abs(Feet().x), std::abs(Feet().z)), 6);
        }
    }
}

}
}
