/*
 * Bakes small YAML maps from a temporary folder and checks either the fault they raise or the data
 * they give: floor brightness as drawn, probe light and triangle areas. Every test starts from
 * YARD, a map that bakes without a fault, and appends parts to it or replaces a piece of its text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/bake_map.h"
#include "bake/picture.h"
#include "bake/views.h"
#include "engine/assets/assets.h"
#include "support/temp_folder.h"

namespace Bake {
namespace {

using testing::HasSubstr;

// Ends on line 12, inside its list of parts.
constexpr const char* YARD = R"(bounds: [-8, 0, -8, 8, 6, 8]
atmosphere: {zenith: "#000000", horizon: "#000000", fog: "#000000", fogDensity: 0}
tile: {at: [0, 2, 0], yaw: 0, pitch: 0}
minimapHeight: 3
materials: {white: {texture: plain}, red: {texture: plain, tint: "#ff0000"}}
prefabs: {loop: [{box: [1, 1, 1], material: white}]}
parts:
  - {block: [-8, -1, -8, 8, 0, 8], material: white}
  - {marker: playerSpawn, at: [0, 0, -6]}
  - {marker: botSpawn, at: [2, 0, -6]}
  - {marker: tower, at: [4, 0, -6]}
  - {marker: ammoStation, at: [6, 0, -6]}
)";

class Baker : public testing::Test {
protected:
    // Each call overwrites the same file, so one test can bake many maps, and its name is the one
    // that faults quote.
    Engine::MapData Bake(const std::string& text) {
        _folder.Write("Yard.yaml", text);
        return BakeMap(ReadMapSource(_folder.PathOf("Yard.yaml")), _assets.Folder());
    }

    // Gives a fixed text when the bake succeeds, so success can be compared like a message.
    // Exceptions of other types pass through and fail the test.
    std::string FaultOf(const std::string& text) {
        try {
            Bake(text);
        } catch (const Engine::ContentError& error) {
            return error.what();
        }
        return "no fault";
    }

    // How bright the floor is drawn there, 0..255.
    int FloorAt(const Engine::MapData& map, float x, float z) {
        // A picture of one texel, taken from 2 cm above the floor so that hardly anything can come
        // between. Its second channel stands for the brightness.
        return RenderView(map, ReadTextures(map, _assets.Folder()), {{x, 0.02f, z}, 0, 90}, {1, 1}).texels[0][1];
    }

    Testing::TempFolder _folder;
    Engine::Assets _assets;
};

TEST_F(Baker, AFaultNamesItsFileLineAndKey) {
    const struct {
        std::string parts, key, problem;
    } cases[] = {
        {"{box: [1, 1, 1], material: gold}", "material", "no material \"gold\""},
        {"{box: [1, 1], material: white}", "box", "3 numbers"},
        {"{box: [1, 1, 1], material: white, yawn: 90}", "yawn", ""},
        {"{use: piano, chance: 0}", "use", "no such prefab"},
        {"{profile: [[0, 0], [1, 1], [0, 4], [4, 0]], width: 1, material: white}", "profile", "convex"},
        {"{marker: tower, at: [0, 3, 0]}", "marker", "not on free ground"},
        {"{marker: tower}\n  - {box: [6, 5, 6], material: white}", "marker", "not on free ground"},
        {"{marker: tower}\n  - {marker: killVolume, size: [4, 2, 4]}", "marker", "not on free ground"},
        {"{marker: botSpawn, at: [0, 0, 5]}\n  - {wall: [-8, 0, 8, 0], height: 3, material: white}", "marker",
         "botSpawn at [0, 0, 5] has no path"},
        {"{marker: ammoStation, at: [0, 1, 0]}\n  - {box: [5, 1, 5], material: white}", "marker", "has no path"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parts);
        const std::string fault = FaultOf(YARD + ("  - " + c.parts));
        EXPECT_THAT(fault, HasSubstr("Yard.yaml:13: parts[5]." + c.key));
        EXPECT_THAT(fault, HasSubstr(c.problem));
    }
}

TEST_F(Baker, RefusesAPrefabThatUsesItselfAndAMapWithoutItsMarkers) {
    const auto with = [](const std::string& before, const std::string& after) {
        std::string text = YARD;
        // Replaces the first match only, and throws when there is none. "box: [1, 1, 1]" is found
        // in the prefab, which then uses itself and is refused although no part of the map uses
        // it.
        return text.replace(text.find(before), before.size(), after);
    };
    EXPECT_THAT(FaultOf(with("box: [1, 1, 1]", "use: loop")), HasSubstr("uses itself"));
    EXPECT_THAT(FaultOf(with("marker: tower", "marker: botSpawn")), HasSubstr("there is no tower"));
    EXPECT_THAT(FaultOf(with("parts:", "parts:\n  - {marker: playerSpawn}")), HasSubstr("more than one"));
}

// The wall at z = -3 spans the whole yard and cuts off the spawns at z = -6. The bot 2 m up on the
// box therefore has a path only if both the opening and the stairs can be walked.
TEST_F(Baker, DoorwaysAndStairsCanBeWalked) {
    EXPECT_EQ(FaultOf(std::string(YARD) + R"(
  - {wall: [-8, -3, 8, -3], height: 4, openings: [5], material: white}
  - {stairs: [3, 2, 4], at: [0, 0, 2], material: white}
  - {box: [3, 2, 3], at: [0, 0, 5.5], material: white}
  - {marker: botSpawn, at: [0, 2, 5.5]})"),
              "no fault");
}

TEST_F(Baker, LightFadesWithDistanceAndDoesNotLeakUnderAThinWall) {
    const Engine::MapData map = Bake(std::string(YARD) + R"(
  - {wall: [-8, 0.1, 8, 0.1], height: 6, material: white}
  - {light: "#ffffff", power: 6, range: 20, at: [0, 2, -1.5]})");
    // The floor under the lamp is 2 m from it, the floor at x = 6 about 6.3 m. The falloff 1 / (1
    // + d²) gives 1/5 against about 1/41, before the flatter angle dims the far spot further.
    EXPECT_GT(FloorAt(map, 0, -1.5f), 200);
    EXPECT_LT(FloorAt(map, 6, -1.5f), 120);
    // Just 25 cm past the wall's line, where light slipping under its foot would show first.
    EXPECT_LT(FloorAt(map, 0, 0.35f), 5);
    // The probes must keep the two sides apart as well.
    EXPECT_GT(map.probeGrid.Sample({0, 1.3f, -2}).g, 0.7f);
    EXPECT_LT(map.probeGrid.Sample({0, 1.3f, 2}).g, 0.02f);
}

TEST_F(Baker, OfTwoFlushFacesOnlyTheLaterIsDrawn) {
    const Engine::MapData map = Bake(YARD + std::string("  - {block: [-1, -1, -2, 1, 0, 2], material: red}"));
    std::vector<float> floorAreas(map.materials.size());
    for (const Engine::MapChunk& chunk : map.chunks) {
        for (std::uint32_t i = chunk.firstIndex; i < chunk.firstIndex + chunk.indexCount; i += 3) {
            const auto corner = [&](std::uint32_t n) { return map.vertices[map.indices[i + n]].position; };
            // Half the cross product's y is the triangle's area seen from above, so upright faces
            // add nothing.
            floorAreas[chunk.material] += glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2;
        }
    }
    // The red block's top measures 2 by 4 and lies level with the 16 by 16 floor. White must lose
    // exactly those 8 square metres: 248 remain. Were both faces drawn, white would still have
    // 256.
    EXPECT_THAT(floorAreas, testing::Pointwise(testing::FloatNear(0.01f), {16.0f * 16 - 8, 8.0f}));
}

}
}
