#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct Bitmap {
    using Pixel = std::array<std::uint8_t, 3>;  // RGB

    // y is up, as on the screen.
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(height - 1 - y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  // the top row first
};

// False when the file cannot be written.
bool WritePng(const Bitmap& bitmap, const std::string& path);

}
