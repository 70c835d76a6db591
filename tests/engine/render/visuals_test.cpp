/*
 * Checks models, the camera and particles by their numbers, without drawing anything. Model tests
 * parse a short text through Models and measure the mesh that comes out, or expect a ContentError
 * that names the mistake. Camera and particle tests build objects in a World of their own and
 * compare positions and counts with values worked out by hand; the particle tests advance only
 * through World::Step.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"

namespace Engine {
namespace {

Model ReadModel(World& world, const std::string& text) {
    return world.Get<Models>().Read(ContentNode::Parse(text));
}

// Only a closed mesh whose triangles all face outward gives its true volume.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t at = 0; at < mesh.indices.size(); at += 3) {
        // The signed volumes of the tetrahedra between the origin and each triangle add up to the
        // solid's. Moving every corner by the same offset changes nothing for a closed mesh, but a
        // hole would then show in the sum.
        const auto corner = [&](int index) { return mesh.vertices[mesh.indices[at + index]].position + Vec3(3, 5, 7); };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Models, EverySolidIsClosedFacesOutwardAndLiesWhereItIsPut) {
    // Volumes follow from geometry: the capsule is a sphere of 4π/3 and a cylinder of 2π, the
    // outline an area of 5 times a width of 2. The centre is the middle of the bounds, not of the
    // mass, so the L-shaped outline of 4 by 2 has it at 2 and 1. The scale of -1 would turn the
    // faces inward, and the volume negative, if the winding were not turned back.
    const struct {
        const char* shape;
        float volume;
        Vec3 center;
    } cases[] = {
        {"box: [1, 2, 3], at: [1, 0, 0]", 6, {1, 0, 0}},
        {"box: [1, 2, 3], bevel: 0.02", 6, {}},
        {"box: [1, 1, 1], at: [2, 1, 0], mirror: true", 2, {0, 1, 0}},
        {"box: [1, 1, 1], scale: [-1, 2, 1], repeat: {count: 3, step: [0, 0, 2]}", 6, {0, 0, 2}},
        {"sphere: 1, sides: 64", 4 * PI / 3, {}},
        {"cylinder: 1, endRadius: 0, length: 3, axis: z, sides: 64", PI, {}},
        {"capsule: 1, from: [0, 0, 0], to: [0, -2, 0], sides: 64", 10 * PI / 3, {0, -1, 0}},
        {"lathe: [[0, 0], [1, 0], [1, 2], [0, 2]], axis: x, sides: 64", 2 * PI, {1, 0, 0}},
        {"outline: [[0, 0], [0, 2], [1, 2], [1, 1], [4, 1], [4, 0]], width: 2", 10, {0, 1, 2}},
        {"blend: [[[0, 0, 0, 1], [0, 1, 0, 1], [0, 2, 0, 1]]], softness: 0.1, cell: 0.1", 10 * PI / 3, {0, 1, 0}},
    };
    World world;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        const Model model = ReadModel(world, fmt::format("shapes: [{{{}}}]", c.shape));
        // One percent leaves room for flat facets: a circle of 64 sides has an area of 3.137
        // instead of 3.142.
        EXPECT_NEAR(VolumeOf(*model.mesh), c.volume, c.volume * 0.01f);
        EXPECT_LT(glm::distance(model.mesh->center, c.center), 0.01f);
    }
}

TEST(Models, AMistakeIsReportedWithItsKey) {
    const std::pair<const char*, const char*> cases[] = {
        {"shapes: [{cube: 1}]", "expected a box"},
        {"shapes: [{sphere: 1, material: gold}]", "no material \"gold\""},
        {"shapes: [{sphere: 1, colour: '#FFFFFF'}]", "colour"},
        {"shapes: [{sphere: 1, scale: [1, 0, 1]}]", "scale"},
        {"shapes: [{capsule: 1, from: [1, 1, 1], to: [1, 1, 1]}]", "same point"},
        {"parts: [{name: Hand, model: models/nothing}]", "no model"},
    };
    World world;
    for (const auto& c : cases) {
        EXPECT_THAT([&] { ReadModel(world, c.first); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(c.second)));
    }
}

TEST(Camera, ARayThroughTheViewportComesBackToItsPoint) {
    World world;
    Object& eye = world.ActiveScene().CreateObject("Eye");
    eye.SetPosition({1, 2, 3});
    eye.SetRotation(Euler(0, 90, 0));
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = 90;

    // Turned by 90 degrees the eye looks along +X, so the point is 5 ahead and 5 up. With a field
    // of view of 90 degrees that is the top edge in the middle; z is the distance ahead, negative
    // behind the eye.
    EXPECT_LT(glm::distance(camera.WorldToScreen({6, 7, 3}), Vec3(640, 720, 5)), 0.01f);
    EXPECT_LT(camera.WorldToScreen({0, 2, 3}).z, 0);
    const CameraRay ray = camera.ViewportRay({0.2f, 0.9f});
    EXPECT_LT(glm::distance(Vec2(camera.WorldToViewport(ray.origin + ray.direction * 7.0f)), Vec2(0.2f, 0.9f)), 1e-4f);
}

TEST(ParticleSystem, BurstsStayWhereTheyWereMadeFreezeInAPauseAndDieOut) {
    // The second world is never stepped; equal random values at the end show that the particles
    // drew none from their world's generator.
    World world, untouched;
    Object& object = world.ActiveScene().CreateObject("Sparks");
    auto& sparks = object.Add<ParticleSystem>(ReadEmitters(ContentNode::Parse("[{burst: 3, speed: 6, spread: 0}]")));
    object.SetRotation(LookRotation(RIGHT));
    sparks.Play();
    object.SetPosition({0, 50, 0});
    for (int frame = 0; frame < 11; ++frame) world.Step();
    world.GetClock().SetTimeScale(0);
    for (int frame = 0; frame < 60; ++frame) world.Step();
    ASSERT_EQ(sparks.Particles().size(), 3u);
    // One unit along the direction faced at Play, although the object has since moved up by 50 and
    // 60 steps have passed with time stopped.
    EXPECT_LT(glm::distance(sparks.Particles()[0].position, RIGHT), 0.01f);

    // 3000 particles would be made in all, so their number has to be capped.
    for (int burst = 0; burst < 1000; ++burst) sparks.Play();
    EXPECT_LT(sparks.Particles().size(), 100u);
    world.GetClock().SetTimeScale(1);
    for (int frame = 0; frame < 40; ++frame) world.Step();
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_EQ(world.GetRandom().Value(), untouched.GetRandom().Value());
}

TEST(ParticleSystem, AFlashShorterThanAFrameIsSeenOnceAndASteadyRateIgnoresTheFrameRate) {
    for (const int frameRate : {10, 240}) {
        World world;
        auto& effect = world.ActiveScene().CreateObject("Effect").Add<ParticleSystem>(
            ReadEmitters(ContentNode::Parse("[{burst: 1, lifetime: 0.002}, {rate: 25, lifetime: 5}]")));
        effect.Play();
        world.Step(1.0 / frameRate);
        // Even the shorter frame, 1/240 s, outlasts the 0.002 s flash, yet the particle is still
        // there after the first step.
        EXPECT_EQ(effect.Particles()[0].emitter, 0u);
        for (int frame = 1; frame < 2 * frameRate; ++frame) world.Step(1.0 / frameRate);
        // Two seconds at 25 a second, and with a lifetime of 5 none of these has died yet.
        EXPECT_NEAR(static_cast<double>(effect.Particles().size()), 50, 1);
    }
}

}
}
