/*
 * Runs the player up to or off the maps' ledges and compares where his feet land with the height
 * expected there. Each place gets a new match in Run mode without bots, opened after the boost is
 * equipped. StandAt puts him at the foot or the edge, RunUntilLanding moves him with keys, and
 * IsHurt tells whether the fall cost health.
 */
#include <gtest/gtest.h>

#include "game/match/played_match.h"

namespace Orvandel {
namespace {

using Engine::Key;
using Engine::Vec3;

constexpr int ITEM_WITH_THE_WEAKEST_BOOST = 204;
constexpr float TOLERANCE = 0.15f;  // metres

// The feet are a point on the floor, and the yaw is the way he will run. Places that leave out the
// height get 0.
struct Place {
    const char* name;
    const char* scene;
    Vec3 feet;
    float yaw;
    float height;  // of the ledge
};

// The maps' heights, the boosts and the fall damage are tuned in three places, and must agree.
class Heights : public testing::Test {
protected:
    void Enter(const Place& place) {
        _match.reset();
        _match.emplace();
        _match->Equip(ITEM_WITH_THE_WEAKEST_BOOST);
        _match->Open(GameMode::Run, {}, place.scene);
        _match->Start();
        StandAt(place.feet, place.yaw);
    }

    void StandAt(Vec3 feet, float yaw) {
        // The motor is placed by its centre, hence the offset. The short wait lets him settle, as
        // RunUntilLanding expects to begin on the ground.
        Motor().Teleport(feet + Engine::UP * CenterHeight(), Engine::Euler(0, yaw, 0));
        _match->driver.Wait(0.2);
    }

    void TurnRound() { _match->Get<Games::Player::Input::PlayerInputSource>().Rotate(180, 0); }

    // Runs ahead until he has left the ground and met it again, and gives the height of his feet.
    float RunUntilLanding(std::optional<Key> key = {}) {
        _match->driver.SetKey(Key::W, true);
        if (key) _match->Tap(*key);
        // The first pass waits while he is grounded, the second while he is in the air. Each gives
        // up after 180 frames, so a run that never leaves the ground still ends, and the caller's
        // height check then judges it.
        for (const bool isGrounded : {true, false}) {
            for (int frame = 0; frame < 180 && Motor().IsGrounded() == isGrounded; ++frame) _match->driver.Step();
        }
        _match->driver.SetKey(Key::W, false);
        _match->driver.Wait(0.5);
        return Motor().GetObject().Position().y - CenterHeight();
    }

    bool IsHurt() {
        const Vantor::HealthManager& health = *_match->Player().healthManager;
        return health.Health() < health.maxHealth;
    }

private:
    Games::Player::PlayerMotor& Motor() { return _match->Get<Games::Player::PlayerMotor>(); }
    float CenterHeight() {
        const auto& capsule = Motor().GetObject().Require<Engine::CharacterController>();
        return capsule.Height() / 2 + capsule.SkinWidth();
    }

    std::optional<Testing::PlayedMatch> _match;
};

TEST_F(Heights, TheWeakestBoostReachesLedgesThatAJumpCannotAndALeapOffThemIsSafe) {
    const Place ledges[] = {
        {"the canopy", "Offices", {0, 0, -7}, 180, 3.6f},
        {"the shop's roof", "Courtyard", {-11, 0, -39}, 0, 3.2f},
        {"a container", "Docks", {2, 0, 22}, 0, 2.6f},
    };
    for (const Place& ledge : ledges) {
        SCOPED_TRACE(ledge.name);
        Enter(ledge);
        EXPECT_NEAR(RunUntilLanding(Key::Space), 0, TOLERANCE);
        // The jump has carried him forward, so he goes back to the same spot before trying the
        // boost.
        StandAt(ledge.feet, ledge.yaw);
        EXPECT_NEAR(RunUntilLanding(Key::E), ledge.height, TOLERANCE);
        TurnRound();
        EXPECT_NEAR(RunUntilLanding(Key::Space), 0, TOLERANCE);
        EXPECT_FALSE(IsHurt());
    }
}

TEST_F(Heights, EveryMapHasADropThatHurts) {
    const Place drops[] = {
        {"the gallery", "Offices", {0, 5.4f, 11}, 180},
        {"the boiler house", "Courtyard", {31, 6, 30}, -90},
        {"the high road", "Docks", {-22, 5.4f, 5.5f}, 90},
        {"the warehouse's loft", "Docks", {38, 5.4f, -34}, -90},
    };
    for (const Place& drop : drops) {
        SCOPED_TRACE(drop.name);
        Enter(drop);
        // He must be unhurt here, so that the damage found below comes from the drop.
        ASSERT_FALSE(IsHurt());
        EXPECT_NEAR(RunUntilLanding(), 0, TOLERANCE);
        EXPECT_TRUE(IsHurt());
    }
}

}
}
