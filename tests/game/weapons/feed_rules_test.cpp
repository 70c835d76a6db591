/*
 * Tests three small rules that need no running game: when auto-fire holds the trigger, how a
 * button's state becomes edges, and how the aim assist pull is converted to degrees for one frame.
 * Each is called with plain numbers, frame by frame, and several cases vary the frame time to show
 * that the result depends on time and not on the number of frames.
 */
#include <gtest/gtest.h>

#include "game/player/feeds/aim_assist_rules.h"
#include "game/player/feeds/weapon_feed_rules.h"

namespace {

using namespace Orvandel::Games::Player;

// In `sight`, x is a frame on target, . one off it, and ! one in which auto-fire is not allowed.
TEST(AutoFireHold, WaitsForASteadyAimAndRidesOutASlip) {
    // At 60 frames a second fire starts on the fourth steady frame, 0.05 seconds after the first,
    // and stops on the twelfth frame off target, at 0.2 seconds. A slip before fire has started
    // resets the wait, a disallowed frame stops fire at once, and frames of zero length never add
    // up to a shot.
    const struct {
        float frameSeconds;
        std::string sight, fire;
    } cases[] = {
        {1 / 60.0f, "xxxxx............", "...FFFFFFFFFFFFF."},
        {1 / 60.0f, "xxx.xxx.", "........"},
        {0.1f, "xx.x..x", ".FFFF.."},
        {0.1f, "xx!xx", ".F..F"},
        {0, "xxxxxx", "......"},
    };
    for (const auto& c : cases) {
        AutoFireHold hold;
        std::string fire;
        for (const char frame : c.sight) {
            hold = hold.Next(frame != '.', frame != '!', c.frameSeconds);
            fire += hold.WantsFire() ? 'F' : '.';
        }
        EXPECT_EQ(fire, c.fire) << c.sight << " at " << c.frameSeconds;
    }
}

TEST(HeldButtonEdge, ATapShorterThanAFrameIsDownForOneTick) {
    HeldButtonEdge edge;
    EXPECT_EQ(edge.Next(true, false), ButtonEdge::Down);
    // A new press while the button still counts as down first gives Up, and Down follows on the
    // next call, so the two presses do not melt into one.
    EXPECT_EQ(edge.Next(true, true), ButtonEdge::Up);
    EXPECT_EQ(edge.Next(false, true), ButtonEdge::Down);
    EXPECT_EQ(edge.Next(false, true), ButtonEdge::None);
    EXPECT_EQ(edge.Next(false, false), ButtonEdge::Up);
}

// The target is 10 degrees to the right and 4 above.
TEST(AimAssistPull, TurnsAsFarInASecondAtAnyFrameRate) {
    // A frame of 1/60 closes 6% of the 10 degrees and 4% of the 4. One of 1/30 must equal two such
    // frames, so the yaw is 10 * (1 - 0.94 * 0.94) = 1.164 and not 1.2.
    const struct {
        float strength, frameSeconds, yaw, pitch;
    } cases[] = {{10, 1 / 60.0f, 0.6f, -0.16f}, {10, 1 / 30.0f, 1.164f, -0.3136f}, {10, 0, 0, 0}, {0, 1 / 60.0f, 0, 0}};
    for (const auto& c : cases) {
        // The pull holds pitch in x and yaw in y, each with its own factor, whereas the turn that
        // comes back has yaw in x and pitch in y.
        const Engine::Vec2 pull = Engine::Vec2(4 / -5.0f, 10 * 15) * c.strength * 0.02f;
        const Engine::Vec2 turn = AimAssistPull::ToFrameDegrees(pull, c.strength, 0.02f, c.frameSeconds);
        EXPECT_NEAR(turn.x, c.yaw, 1e-4f);
        EXPECT_NEAR(turn.y, c.pitch, 1e-4f);
    }
}

}
