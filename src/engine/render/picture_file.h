#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// Premultiplied RGBA, top row first.
struct MipLevel {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> texels;
};

// From the whole picture down to one texel. Throws when the file cannot be read. Safe on any thread.
std::vector<MipLevel> ReadPictureFile(const std::string& path);

}
