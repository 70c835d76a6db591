/*
 * Places colliders in a small world and checks what casts, overlaps and a moving character
 * controller find there. The fixture builds one map collider from a floor and three walls, and the
 * tests add spheres, boxes and capsules to it through the same helper. Queries are asked directly,
 * often with no step of the world in between, while triggers are followed over many steps.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "engine/assets/map_data.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/map_collider.h"

namespace Engine {
namespace {

constexpr int BOT_LAYER = 7;

// A floor at y = 0, and walls 0.2 m thick whose near faces are at z = 10, 20 and 30.
class PhysicsWorld : public testing::Test {
protected:
    PhysicsWorld() {
        MapData map;
        // A box is given by its centre and half its size, so this one has its top at y = 0.
        map.boxes.push_back({{0, -0.5f, 0}, {150, 0.5f, 150}, NO_ROTATION});
        // The walls are added out of order, so hits sorted by distance cannot come from the order
        // of the list. Turned by 90 degrees, each is 10 m wide, from x = -5 to 5.
        for (const float z : {30.0f, 10.0f, 20.0f})
            map.boxes.push_back({{0, 2, z + 0.1f}, {0.1f, 2, 5}, Euler(0, 90, 0)});
        _map = &Place<MapCollider>(Vec3(0), map);
    }

    template <class T, class... Args>
    T& Place(Vec3 position, Args&&... args) {
        return _world.ActiveScene().Instantiate("Collider", nullptr, [&](Object& object) -> T& {
            // The position is set before the component is added, so the component finds its object
            // in place from the start.
            object.SetPosition(position);
            return object.Add<T>(std::forward<Args>(args)...);
        });
    }

    World _world;
    Physics& _physics = _world.Get<Physics>();
    MapCollider* _map = nullptr;
};

TEST_F(PhysicsWorld, ACastFindsTheNearestSurfaceWithinItsRange) {
    // The direction is not of unit length. Falling 1.6 m over 40 m, the ray meets the floor at x =
    // 100 - 40 = 60.
    const auto floor = _physics.Raycast({100, 1.6f, -90}, {-40, -1.6f, 0}, 200);
    ASSERT_TRUE(floor);
    EXPECT_LT(glm::distance(floor->point, Vec3(60, 0, -90)), 0.01f);
    EXPECT_LT(Angle(floor->normal, UP), 0.1f);
    EXPECT_EQ(floor->collider, _map);

    EXPECT_NEAR(_physics.Raycast(UP, FORWARD, 100)->distance, 10, 0.001f);
    // The distance is how far the centre travels: the sphere touches the wall at z = 10 half a
    // metre early.
    EXPECT_NEAR(_physics.SphereCast(UP, 0.5f, FORWARD, 100)->distance, 9.5f, 0.001f);
    // The ray passes 0.3 m beside the walls' ends, which a sphere with a radius of 0.5 m still
    // touches.
    EXPECT_FALSE(_physics.Raycast({5.3f, 1, 0}, FORWARD, 100));
    EXPECT_TRUE(_physics.SphereCast({5.3f, 1, 0}, 0.5f, FORWARD, 100));
    EXPECT_FALSE(_physics.Linecast(UP, {0, 1, 9.9f}));
    EXPECT_TRUE(_physics.Linecast(UP, {0, 1, 10.1f}));
    EXPECT_FALSE(_physics.Linecast(UP, UP));
}

TEST_F(PhysicsWorld, ABufferTooSmallKeepsTheNearestHitsInOrder) {
    Place<SphereCollider>({0, 1, 15}, 1.0f);
    // Four surfaces lie ahead, at 10, 14, 20 and 30 m. The sphere was added last but comes second,
    // and the farthest is the one left out.
    RaycastHit buffer[3];
    const auto hits = _physics.RaycastAll(UP, FORWARD, 100, buffer);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[0].distance, 10, 0.001f);
    EXPECT_NEAR(hits[1].distance, 14, 0.001f);
    EXPECT_NEAR(hits[2].distance, 20, 0.001f);
}

TEST_F(PhysicsWorld, ACastSkipsWhatItStartsInTriggersAndLayersOutsideItsMask) {
    // The casts start inside this controller and then meet the trigger, so the bot behind both is
    // the first thing that counts.
    Place<CharacterController>(UP);
    Place<BoxCollider>({0, 1, 3}, Vec3(1)).isTrigger = true;
    auto& bot = Place<CapsuleCollider>({0, 0, 6}, 0.5f, 2.4f, Vec3(0, 1.2f, 0));
    bot.GetObject().SetLayer(BOT_LAYER);

    EXPECT_EQ(_physics.Raycast(UP, FORWARD, 100)->collider, &bot);
    EXPECT_EQ(_physics.SphereCast({0, 1.6f, -0.1f}, 0.4f, FORWARD, 100)->collider, &bot);
    EXPECT_EQ(_physics.Raycast(UP, FORWARD, 100, ~LayerBit(BOT_LAYER))->collider, _map);
}

TEST_F(PhysicsWorld, AQuerySeesAColliderWhereItIsNowAndOnlyWhileItIsEnabled) {
    auto& bot = Place<CapsuleCollider>({3, 1, 5}, 0.5f, 2.0f);
    const auto target = [&] { return _physics.Raycast(UP, FORWARD, 100)->collider; };
    EXPECT_EQ(target(), _map);
    // No step follows the move, so the query has to use the position as it is now.
    bot.GetObject().SetPosition({0, 1, 5});
    EXPECT_EQ(target(), &bot);
    bot.SetEnabled(false);
    EXPECT_EQ(target(), _map);
    bot.SetEnabled(true);
    EXPECT_EQ(target(), &bot);
    bot.GetObject().Destroy();
    _world.Step();
    EXPECT_EQ(target(), _map);
}

TEST_F(PhysicsWorld, AnOverlapSphereListsEachColliderItTouchesOnce) {
    // Its centre is 1.4 m away, less than the two radii together, 1.5 m. The next sphere is 1.7 m
    // away and misses, although the boxes around the two overlap.
    auto& near = Place<SphereCollider>({1.4f, 0.5f, 9.5f}, 0.5f);
    Place<SphereCollider>({1.2f, 1.7f, 9.5f}, 0.5f);
    Collider* buffer[8];
    // The sphere touches both the floor and the first wall, but they belong to one collider, which
    // must be listed once.
    const auto found = _physics.OverlapSphere({0, 0.5f, 9.5f}, 1, buffer);
    EXPECT_EQ(std::vector(found.begin(), found.end()), (std::vector<Collider*>{_map, &near}));
}

TEST_F(PhysicsWorld, AControllerPassesIgnoredCollidersAndTriggersWhichTellOfItOnce) {
    auto& walker = Place<CharacterController>({0, 0.95f, 0});
    Place<CapsuleCollider>({0, 1, 2}, 0.5f, 2.0f).IgnoreCollision(walker);
    auto& volume = Place<BoxCollider>({0, 1, 5}, Vec3(2));
    volume.isTrigger = true;
    Place<CapsuleCollider>({0, 1, 9}, 0.5f, 2.0f);
    std::string story;
    // Anything but the walker would write a question mark, and a repeated event would lengthen the
    // story, so the final text checks who came and how often.
    volume.TriggerEntered.Listen(volume, [&](Collider& other) { story += &other == &walker ? "in " : "? "; });
    volume.TriggerExited.Listen(volume, [&](Collider&) { story += "out"; });

    // The moves add up to 12 m, enough to pass the ignored capsule and the trigger and be stopped
    // by the last capsule at z = 9.
    for (int frame = 0; frame < 120; ++frame) {
        walker.Move({0, -0.03f, 0.1f});
        _world.Step();
    }
    EXPECT_EQ(story, "in out");
    EXPECT_NEAR(walker.GetObject().Position().z, 9 - 0.5f - walker.Radius() - walker.SkinWidth(), 0.001f);
    EXPECT_TRUE(walker.IsGrounded());
}

}
}
