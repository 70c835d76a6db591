/*
 * Tests the path of keyboard and mouse input through the controls gate to the player on a desktop
 * setup. Events go into the world, a step handles them, and the tests then read the input source
 * or the motor. The gate keeps a set of owners and stays shut while one remains. Presses are
 * stored until consumed, so tests take a value twice to prove that it is gone.
 */
#include "game/player/input/application_focus_lock.h"
#include "game/player/player_yard.h"

namespace Orvandel::Games::Player::Input {
namespace {

using Engine::Key;

class DesktopInput : public testing::Test, public Testing::PlayerYard {
protected:
    bool IsCursorLocked() { return world.Get<Engine::Input>().IsCursorLocked(); }
    bool IsMoving() { return rig.motor.ActualHorizontalSpeed() > 0; }

    PlayerControlsGate& gate = Get<PlayerControlsGate>();
    PlayerInputSource& source = Get<PlayerInputSource>();
    // The address serves as the owner's identity and the value means nothing. The countdown's
    // type, in contrast, tells the gate to keep movement keys that are held when it opens.
    const int pause = 0;
    const struct : IKeepsHeldInput { } countdown{}; };

TEST_F(DesktopInput, TheGateOpensWithItsLastOwnerAndTheMouseIsCapturedOnlyThen) {
    int changes = 0;
    const auto listening = gate.OnControlsGateChangedEvent.Subscribe([&](GateOwner) { ++changes; });
    const int first = 0, second = 0;
    // A null owner and the unblocking of someone who never blocked must both be ignored.
    gate.Block(nullptr);
    gate.Unblock(&first);
    EXPECT_TRUE(IsCursorLocked());
    gate.Block(&first);
    // An owner counts once however often it blocks, so one Unblock is enough for it. The event
    // fires when the gate shuts and when it opens, not for the second owner in between.
    gate.Block(&first);
    gate.Block(&second);
    gate.Unblock(&first);
    EXPECT_FALSE(IsCursorLocked());
    EXPECT_EQ(changes, 1);
    gate.Unblock(&second);
    EXPECT_TRUE(IsCursorLocked());
    EXPECT_EQ(changes, 2);

    world.BuildScene("Next", [](Engine::Scene&) {});
    EXPECT_FALSE(IsCursorLocked());
}

TEST_F(DesktopInput, ABlockedGateLetsOnlyTheMenuKeyThrough) {
    gate.Block(&pause);
    // These keys stay down after the gate opens, and W must still not move him. It takes a release
    // and a new press, with a step between them, to get him going.
    for (const Key key : {Key::W, Key::Space, Key::E, Key::Escape}) Press(key);
    Send(Engine::MouseMotionEvent{{100, 100}});
    Send(Engine::WheelEvent{1});
    source.Rotate(10, 10);
    Wait(0.2);
    EXPECT_FALSE(source.IsHeld(PlayerButtons::Boost));
    gate.Unblock(&pause);
    Wait(0.2);

    EXPECT_FALSE(IsMoving());
    EXPECT_EQ(jumps, 0);
    EXPECT_EQ(source.Yaw(), 0);
    EXPECT_EQ(source.ConsumeWeaponScroll(), 0);
    EXPECT_FALSE(source.ConsumePressed(PlayerButtons::Boost));
    EXPECT_TRUE(source.ConsumeMenuToggle());
    EXPECT_FALSE(source.ConsumeMenuToggle());

    Release(Key::W);
    Step();
    Press(Key::W);
    Step();
    EXPECT_TRUE(IsMoving());
}

TEST_F(DesktopInput, AKeyHeldThroughTheCountdownActsAtOnceButAClickDoesNotFire) {
    gate.Block(&countdown);
    Press(Key::W);
    // Even an owner that keeps held input must drop the mouse button, or the click would fire a
    // shot when the countdown ends.
    Press(Key::MouseLeft);
    Wait(0.2);
    gate.Unblock(&countdown);
    Step();
    EXPECT_TRUE(IsMoving());
    EXPECT_FALSE(source.IsHeld(PlayerButtons::Fire));
    EXPECT_FALSE(source.ConsumePressed(PlayerButtons::Fire));
}

TEST_F(DesktopInput, ATapWaitsUntilItIsTakenOnce) {
    const std::pair<Key, PlayerButtons> cases[] = {{Key::MouseLeft, PlayerButtons::Fire},
                                                   {Key::MouseRight, PlayerButtons::Aim},
                                                   {Key::R, PlayerButtons::Reload},
                                                   {Key::Q, PlayerButtons::SwitchWeapon},
                                                   {Key::E, PlayerButtons::Boost}};
    for (const auto& [key, button] : cases) {
        Tap(key);
        Wait(0.1);
        EXPECT_FALSE(source.IsHeld(button));
        EXPECT_TRUE(source.ConsumePressed(button));
        EXPECT_FALSE(source.ConsumePressed(button));
    }
    // The plain sum would be 0. The expected -1 is a single step in the direction of the last
    // turn, whatever its size.
    for (const float notches : {1, 1, -2}) {
        Send(Engine::WheelEvent{notches});
        Step();
    }
    EXPECT_EQ(source.ConsumeWeaponScroll(), -1);
}

TEST_F(DesktopInput, TheMouseTurnsTheCameraBySensitivityAndAimScale) {
    // The motion turns him 90 degrees to the side and 30 up, 0.12 degrees per unit, which gives x
    // = cos 30 and y = sin 30.
    Send(Engine::MouseMotionEvent{{750, 250}});
    Step();
    const Engine::Vec3 forward = rig.camera.GetObject().Forward();
    EXPECT_NEAR(forward.x, std::sqrt(0.75), 1e-4);
    EXPECT_NEAR(forward.y, 0.5, 1e-4);

    auto& settings = Get<Settings::ControlsSettingsService>();
    settings.TrySetInvertY({}, true);
    settings.TrySetLookSensitivity({}, 3);
    source.SetAimSensitivityScale(0.25f);
    // With the new sensitivity and aim scale 5000 units make 300 degrees, so yaw goes from 90 to
    // 390 and is not wrapped. The inverted pitch would go as far the other way but stops at 80.
    Send(Engine::MouseMotionEvent{{5000, 5000}});
    Step();
    EXPECT_NEAR(source.Yaw(), 390, 0.01);
    EXPECT_EQ(source.Pitch(), 80);
}

TEST_F(DesktopInput, LostFocusAndTheBackgroundBlockUntilBothHaveEnded) {
    int changes = 0;
    const auto listening =
        Get<ApplicationFocusLock>().OnAppFocusChangedEvent.Subscribe([&](Engine::Sender) { ++changes; });
    Send(Engine::FocusEvent{false});
    Send(Engine::PauseEvent{true});
    // Focus is back but the pause goes on, so the lock must hold. The two changes counted at the
    // end are one loss and one return.
    Send(Engine::FocusEvent{true});
    Step();
    EXPECT_FALSE(IsCursorLocked());
    EXPECT_FALSE(Get<ApplicationFocusLock>().HasFocus());
    Send(Engine::PauseEvent{false});
    Step();
    EXPECT_FALSE(gate.IsBlocked());
    EXPECT_EQ(changes, 2);
}

}
}
