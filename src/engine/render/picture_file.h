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

// Adds the smaller levels after the last one, each a 2 x 2 average of the one before, down to one texel.
void AddMipLevels(std::vector<MipLevel>& levels);

// From the whole picture down to one texel. Throws when the file cannot be read. Safe on any thread.
std::vector<MipLevel> ReadPictureFile(const std::string& path);

}
