/*
 * Pushes raw events into the input and steps the world to turn them into the state of a frame, for
 * a tap within one frame and for the loss of focus.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Input, KeepsATapShorterThanAFrameAndLetsGoOfEverythingWithTheFocus) {
    World world;
    Input& input = world.Get<Input>();
    input.Push(KeyEvent{Key::Space, true});
    input.Push(KeyEvent{Key::Space, false});
    input.Push(KeyEvent{Key::W, true});
    input.Push(PointerEvent{2, PointerEvent::Phase::Down, {5, 5}});
    world.Step();
    // Both halves of the tap arrive before the step: the press still counts, although the key is
    // already up.
    EXPECT_TRUE(input.WasPressed(Key::Space) && !input.IsHeld(Key::Space));
    EXPECT_EQ(input.Touches().size(), 1u);

    input.Push(FocusEvent{false});
    world.Step();
    EXPECT_FALSE(input.WasPressed(Key::Space) || input.IsHeld(Key::W));
    EXPECT_TRUE(input.Touches().empty());
    // The open touch is ended by a Cancel, with no pointer event pushed for it.
    EXPECT_EQ(std::get<PointerEvent>(input.Events().back()).phase, PointerEvent::Phase::Cancel);
}

}
}
