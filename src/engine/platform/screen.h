#pragma once

#include "engine/core/math.h"

namespace Engine {

// What is drawn to, in real pixels with y up. The window keeps it current; without one it stays as it was set.
class Screen {
public:
    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {_width, _height}; }
    float Aspect() const { return Size().x / Size().y; }
    void SetSize(int width, int height) {
        _width = std::max(width, 1);
        _height = std::max(height, 1);
    }

    // The part that no notch or rounded corner hides.
    Rect SafeArea() const { return Rect::FromMinMax(Size() * _safeShare.Min(), Size() * _safeShare.Max()); }

    // As shares of the screen, so that it follows a resize.
    void SetSafeShare(Rect share) { _safeShare = share; }

private:
    int _width = 1280;
    int _height = 720;
    Rect _safeShare{0, 0, 1, 1};
};

}
