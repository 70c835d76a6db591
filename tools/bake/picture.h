#pragma once

#include "engine/assets/map_data.h"

#include <filesystem>

namespace Bake {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Engine::MapTexel> texels;  // top row first

    // Bilinear and repeating; 0..1.
    Engine::Vec4 Sample(Engine::Vec2 uv) const;
    Engine::Vec3 AverageColor() const;
};

Picture ReadPicture(const std::filesystem::path& file);
void WritePicture(const Picture& picture, const std::filesystem::path& file);
// One picture for each of the map's materials, from the folder of baked assets.
std::vector<Picture> ReadTextures(const Engine::MapData& map, const std::filesystem::path& assets);

Engine::MapTexel ToTexel(Engine::Vec3 color);
Engine::Vec3 ToLinear(Engine::Vec3 display);
Engine::Vec3 ToDisplay(Engine::Vec3 linear);

}
