/*
 * Drives the on-screen controls with raw pointer events and reads the outcome from the HUD view's
 * stick value, from the input source, and from the position and jumps of the real player. Touch
 * pushes an event and runs one frame, because input is seen with the next frame, while a bare Send
 * leaves its event queued so that several can share a frame. Widgets are looked up by object name,
 * so renaming one in the HUD breaks these tests.
 */
#include "engine/ui/ui_system.h"
#include "game/player/boost/boost_charge_service.h"
#include "game/player/player_yard.h"
#include "game/player/touch/touch_hud_layout.h"

namespace Orvandel::Games::Player::Input {
namespace {

using Engine::Vec2;
using enum Engine::PointerEvent::Phase;

// The screen is 2400 by 1080, so a pixel is a canvas unit.
class TouchHudTest : public testing::Test, public Testing::PlayerYard {
protected:
    TouchHudTest() : PlayerYard({.isPhone = true}) {}

    void Touch(int finger, Engine::PointerEvent::Phase phase, Vec2 position) {
        Send(Engine::PointerEvent{finger, phase, position});
        Step();
    }
    Engine::Object& Part(std::string_view name) { return *hud.GetObject().FindChild(name); }
    Engine::Rect Bounds(std::string_view name) { return Part(name).Require<Engine::UiRect>().ScreenBounds(); }

    // These are resolved once from the active scene's container, after the PlayerYard base has
    // built that scene, so they stay valid as long as the test does not change scenes.
    PlayerHudInputView& hud = Get<PlayerHudInputView>();
    PlayerInputSource& source = Get<PlayerInputSource>();
    Settings::ControlsSettingsService& settings = Get<Settings::ControlsSettingsService>();
    Boost::BoostChargeService& boost = Get<Boost::BoostChargeService>();
};

TEST_F(TouchHudTest, ThreeFingersMoveLookAndJumpAtOnce) {
    const Vec2 jump = Bounds("Jump Button").Center();
    Touch(0, Down, {500, 400});
    Touch(1, Down, {1400, 700});
    Touch(2, Down, jump);
    // The finger ends 150 units above where it landed, past the 120 at which the stick reaches
    // full deflection.
    Touch(0, Move, {500, 550});
    // A drag of 300 right and 100 up must give a yaw of 90 and a pitch of -22.5, which is 0.3
    // degrees a unit across and 0.225 a unit up, with up being negative.
    Touch(1, Move, {1700, 800});
    Touch(2, Move, jump + Vec2(100, 0));
    Wait(2);
    EXPECT_NEAR(source.Yaw(), 90, 0.01);
    EXPECT_NEAR(source.Pitch(), -22.5, 0.01);
    // At a yaw of 90 forward points along x, so this fails if the run ignores the turn made by the
    // look finger.
    EXPECT_GT(Feet().x, 10);
    // Finger 2 is not lifted, so the repeated jumps come from one held touch that has slid off the
    // button's centre.
    EXPECT_GE(jumps, 3);
    EXPECT_FALSE(world.Get<Engine::Input>().IsCursorLocked());
}

TEST_F(TouchHudTest, TheStickFloatsUnderItsOwnFingerAlone) {
    const Vec2 rest = Bounds("Stick Base").Center();
    Touch(0, Down, {500, 400});
    Touch(1, Down, {300, 800});
    Touch(1, Up, {300, 900});
    // Each pair is a drag distance and the deflection expected. The first 15 units are dead, then
    // the value grows evenly up to 1 at 120 and is capped there: 67.5 gives (67.5 - 15) / 105 =
    // 0.5.
    const Vec2 cases[] = {{15, 0}, {67.5f, 0.5f}, {120, 1}, {400, 1}};
    for (const Vec2 c : cases) {
        Touch(0, Move, {500, 400 + c.x});
        EXPECT_NEAR(hud.Move().y, c.y, 1e-3) << c.x;
    }
    // The last drag put the finger at a height of 800, and the base has followed to 150 below it,
    // so a long drag tows the base along.
    EXPECT_NEAR(Bounds("Stick Base").Center().y, 650, 0.01);
    Touch(0, Up, {500, 800});
    EXPECT_EQ(hud.Move(), Vec2(0));
    EXPECT_EQ(Bounds("Stick Base").Center(), rest);

    const float edge = Bounds("Move Stick").x;
    Touch(0, Down, {edge + 10, 500});
    // The base is kept inside the zone, with its centre 90 from the edge. The finger is then
    // already 80 to the left of it, which gives -(80 - 15) / 105, about -0.62, without any drag.
    EXPECT_NEAR(Bounds("Stick Base").Center().x, edge + 90, 0.01);
    EXPECT_LT(hud.Move().x, -0.5);
}

TEST_F(TouchHudTest, FingersHeldThroughAPauseMustLandAnew) {
    Touch(0, Down, {500, 400});
    Touch(1, Down, Bounds("Fire Button").Center());
    EXPECT_TRUE(source.IsHeld(PlayerButtons::Fire));
    // No frame runs between the two calls, so the held touches have to be dropped by the block
    // itself and not by a frame that finds the gate closed.
    Get<PlayerControlsGate>().Block(this);
    Get<PlayerControlsGate>().Unblock(this);
    Touch(0, Move, {500, 600});
    EXPECT_EQ(hud.Move(), Vec2(0));
    EXPECT_FALSE(source.IsHeld(PlayerButtons::Fire));
}

TEST_F(TouchHudTest, AtEveryScaleEachButtonLiesClearInTheSafeAreaAndSendsItsAction) {
    using enum PlayerButtons;
    const std::pair<const char*, PlayerButtons> buttons[] = {
        {"Jump Button", Jump},           {"Fire Button", Fire},   {"Aim Button", Aim},    {"Reload Button", Reload},
        {"Switch Button", SwitchWeapon}, {"Boost Button", Boost}, {"Pause Button", Pause}};
    // The boost button is inactive until a boost is equipped, and it has to be on screen to be
    // measured and tapped.
    boost.TryEquip({}, nullptr, 10);
    const Engine::Rect safe = world.Get<Engine::Screen>().SafeArea();
    const Engine::Rect zone = Bounds("Move Stick");

    for (const float scale : {0.8f, 1.3f, 1.0f}) {
        settings.TrySetHudScale({}, scale);
        Step();
        EXPECT_NEAR(Bounds("Jump Button").width, 200 * scale, 0.01);
        EXPECT_NEAR(Bounds("Stick Base").width, 300 * scale, 0.01);
        // The scale resizes the buttons and the stick's base, but the zone in which the stick can
        // be started keeps its far corner.
        EXPECT_NEAR(glm::distance(Bounds("Move Stick").Max(), zone.Max()), 0, 0.01);
        for (const auto& [name, action] : buttons) {
            SCOPED_TRACE(fmt::format("{} at {}", name, scale));
            const Engine::Rect bounds = Bounds(name);
            EXPECT_TRUE(safe.Contains(bounds.Min()) && safe.Contains(bounds.Max()));
            // A button overlaps itself, so the one pair expected to overlap is the button with its
            // own entry.
            for (const auto& other : buttons) EXPECT_EQ(bounds.Overlaps(Bounds(other.first)), other.second == action);

            const int jumpsBefore = jumps;
            // Down is only queued here and Up follows in the same frame, so a tap shorter than a
            // frame must still count.
            Send(Engine::PointerEvent{0, Down, bounds.Center()});
            Touch(0, Up, bounds.Center());
            Wait(1);
            // A jump is counted by its effect on the player. The other presses must still be
            // waiting in the source a second later for ConsumePressed to return true.
            EXPECT_TRUE(action == Jump ? jumps == jumpsBefore + 1 : source.ConsumePressed(action));
        }
    }
}

TEST_F(TouchHudTest, TheBoostButtonAppearsWithABoostAndDimsWhileItRecharges) {
    EXPECT_FALSE(Part("Boost Button").IsActive());
    boost.TryEquip({}, nullptr, 2);
    EXPECT_TRUE(Part("Boost Button").IsActive());
    const Engine::Color& color = Part("Boost Button").Require<Engine::Image>().color;
    // This is a copy, while color above is a reference that follows the live image.
    const Engine::Color ready = color;
    boost.TrySpend({});
    Wait(0.5);
    // Half a second of a two second recharge fills a quarter.
    EXPECT_NEAR(Part("Charge").Require<Engine::Image>().fillAmount, 0.25, 0.01);
    EXPECT_EQ(color.a, ready.a / 2);
    Wait(2);
    EXPECT_EQ(color, ready);
}

}
}
