/*
 * Runs a small controller, written as YAML text, on a gun with one moving part and checks the
 * animator's state and the part's pose after a number of steps. The fixture gives each test a
 * fresh world that advances in hundredths of a second. The last test feeds faulty controllers to
 * the reader and looks for the telling words in the error.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

// Keys give the time first and then the value: the slide's last key is the offset (0, 0, -2) at
// 0.5 s, the flash's is 0.5 at the same time.
constexpr const char* PISTOL = R"(
states:
  Idle: {length: 1, loop: true}
  Fire:
    length: 0.5
    parts: {Slide: {position: [[0, 0, 0, -1], [0.5, 0, 0, -2]]}}
    values: {flash: [[0, 1], [0.5, 0.5]]}
  Walk: {length: 1, loop: true, parts: {.: {rotation: [[0, 0, 0, 0], [0.5, 0, 90, 0], [1, 0, 0, 0]]}}}
transitions:
  - {to: Fire, trigger: shoot, fade: 0}
  - {from: Fire, to: Idle, atEnd: true, when: {state: 0}, fade: 0.2}
  - {to: Walk, when: {state: 3, isGrounded: true}, fade: 0}
)";

class Animation : public testing::Test {
protected:
    // The rest position is set here after the animator has been added, since members are built
    // before the constructor's body runs.
    Animation() { slide.SetLocalPosition({0, 0, 10}); }

    void Run(int hundredths) {
        for (int frame = 0; frame < hundredths; ++frame) world.Step(0.01);
    }

    World world;
    Object& gun = world.ActiveScene().CreateObject("Gun");
    Object& slide = gun.CreateChild("Slide");
    Animator& animator = gun.Add<Animator>(AnimatorController::Read(ContentNode::Parse(PISTOL)));
};

TEST_F(Animation, AClipMovesAPartFromItsRestHoldsItsEndAndFadesBack) {
    float flash = -1;
    animator.BindValue("flash", [&](float value) { flash = value; });
    animator.Play("Fire");
    animator.SetInteger("state", 1);
    Run(100);
    // Rest 10 plus the last offset, -2. Fire ended after 0.5 s, but with state at 1 the way back
    // to Idle is closed, so the end pose stays.
    EXPECT_FLOAT_EQ(slide.LocalPosition().z, 8);
    EXPECT_FLOAT_EQ(flash, 0.5f);

    animator.SetInteger("state", 0);
    Run(10);
    // Half of the 0.2 s fade is done, which puts the slide midway between 8 and 10.
    EXPECT_NEAR(slide.LocalPosition().z, 9, 0.01f);
    Run(11);
    EXPECT_FLOAT_EQ(slide.LocalPosition().z, 10);
    // Idle has no flash values, so the bound value falls back to 0.
    EXPECT_FLOAT_EQ(flash, 0);
}

TEST_F(Animation, ATriggerIsUsedOnceAndStartsItsOwnStateOver) {
    for (int shot = 0; shot < 2; ++shot) {
        animator.SetTrigger("shoot");
        Run(40);
        EXPECT_EQ(animator.CurrentState(), "Fire");
        // The second shot comes 0.4 s into Fire; without a restart the time would not read 0.4
        // again.
        EXPECT_NEAR(animator.StateTime(), 0.4f, 0.001f);
    }
    // 0.4 and 0.15 s pass the end of the clip. A trigger that was still set would start Fire again
    // instead of letting Idle follow.
    Run(15);
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(Animation, ALoopNeedsAllItsConditionsAndRunsOnWhileTheyHold) {
    animator.SetInteger("state", 3);
    Run(10);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    animator.SetBool("isGrounded", true);
    Run(150);
    world.GetClock().SetTimeScale(0);
    Run(25);
    // 1.5 s into a loop of 1 s is the key at 0.5, a yaw of 90, which turns forward to the right.
    // The 25 steps at time scale 0 must add nothing.
    EXPECT_LT(Angle(gun.Forward(), RIGHT), 0.5f);
}

TEST_F(Animation, SwitchedOffInTheMiddleOfAClipItComesBackAtRest) {
    animator.Play("Fire");
    animator.SetInteger("state", 1);
    Run(20);
    gun.SetActive(false);
    gun.SetActive(true);
    Run(1);
    EXPECT_FLOAT_EQ(slide.LocalPosition().z, 10);
    // Switching off drops the parameters as well as the pose: the 1 set above is gone.
    EXPECT_EQ(animator.GetInteger("state"), 0);
}

TEST(AnimatorController, AMistakeIsReported) {
    // In the third case both keys stand at time 1, so equal times are refused too.
    const std::pair<const char*, const char*> cases[] = {
        {"states: {}", "at least one state"},
        {"{states: {A: {length: 1}}, transitions: [{to: B}]}", "no state \"B\""},
        {"states: {A: {length: 1, parts: {.: {position: [[1, 0, 0, 0], [1, 0, 0, 1]]}}}}", "must rise"},
        {"states: {A: {length: 1, loops: true}}", "loops"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { AnimatorController::Read(ContentNode::Parse(c.first)); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(c.second)));
    }
}

}
}
