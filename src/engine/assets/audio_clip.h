#pragma once

#include <string>

namespace Engine {

// Describes a sound. Its samples are decoded when the sound device first needs them.
struct AudioClip {
    std::string name;
    std::string path;

    // Seconds.
    float length = 0;
};

}
