/*
 * Runs the two commands of the bake tool. One turns a map's source into a baked map with two
 * pictures; the other draws a view from a map already baked, so it needs the first to have run.
 * Faults travel up as exceptions to main, which prints them and returns 1, while a wrong call
 * prints the usage and returns 2.
 */
#include <fmt/core.h>

#include <string>

#include "bake_map.h"
#include "views.h"

namespace {

using namespace Bake;
using std::filesystem::path;

const glm::ivec2 VIEW_SIZE{960, 540};
constexpr int MINIMAP_SIDE = 512;

constexpr const char* USAGE = R"(usage: bake map SOURCE.yaml ASSETS
           bakes a map, its tile and its minimap into ASSETS/maps
       bake view SCENE ASSETS PICTURE.png X Y Z YAW PITCH
           draws a baked map from that place
)";

void BakeFile(const path& file, const path& assets) {
    const MapSource source = ReadMapSource(file);
    const Engine::MapData map = BakeMap(source, assets);
    const std::vector<Picture> textures = ReadTextures(map, assets);
    // For a source named fort.yaml the results are fort-tile.png, fort-minimap.png and fort.map,
    // all in ASSETS/maps.
    const std::string stem = (assets / "maps" / file.stem()).string();
    std::filesystem::create_directories(assets / "maps");
    WritePicture(RenderView(map, textures, source.tileView, VIEW_SIZE), stem + "-tile.png");
    WritePicture(RenderMinimap(map, textures, source, MINIMAP_SIDE), stem + "-minimap.png");
    // The map is written last, so a failure while drawing the pictures leaves an earlier .map as
    // it was.
    Engine::WriteMap(map, stem + ".map");
    fmt::print("{}: {} triangles in {} chunks, {} colliders, a lightmap of {}x{}\n", file.stem().string(),
               map.indices.size() / 3, map.chunks.size(), map.boxes.size() + map.hulls.size(), map.lightmap.width,
               map.lightmap.height);
}

void DrawView(const std::string& scene, const path& assets, const path& picture, const View& view) {
    const Engine::MapData map = Engine::ReadMap(assets / "maps" / (scene + ".map"));
    WritePicture(RenderView(map, ReadTextures(map, assets), view, VIEW_SIZE), picture);
}

}

int main(int count, char** values) {
    const std::vector<std::string> arguments(values + 1, values + count);
    // Throws when the text does not start with a number, so it must be called inside the try
    // block.
    const auto number = [&](std::size_t index) { return std::stof(arguments[index]); };
    try {
        if (arguments.size() == 3 && arguments[0] == "map") {
            BakeFile(arguments[1], arguments[2]);
        } else if (arguments.size() == 9 && arguments[0] == "view") {
            DrawView(arguments[1], arguments[2], arguments[3],
                     {{number(4), number(5), number(6)}, number(7), number(8)});
        } else {
            fmt::print(stderr, "{}", USAGE);
            return 2;
        }
    } catch (const std::exception& error) {
        // Both commands take at least three arguments, and the second names the source or the
        // scene.
        fmt::print(stderr, "cannot bake {}:\n{}\n", arguments[1], error.what());
        return 1;
    }
    return 0;
}
