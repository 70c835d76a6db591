/*
 * Writes a bitmap as an RGB PNG from tightly packed rows, top first.
 */
#include "engine/render/bitmap.h"

#include <stb/stb_image_write.h>

namespace Engine {

bool WritePng(const Bitmap& bitmap, const std::string& path) {
    return stbi_write_png(path.c_str(), bitmap.width, bitmap.height, 3, bitmap.pixels.data(), bitmap.width * 3) != 0;
}

}
