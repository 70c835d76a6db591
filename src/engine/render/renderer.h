#pragma once

#include <string>

namespace Engine {

class World;

class Renderer {
public:
    explicit Renderer(World&) {}
    void Draw() {}
    int ReadPixels() { return 0; }
};

inline bool WritePng(int, const std::string&) {
    return false;
}

}
