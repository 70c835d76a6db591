#pragma once

#include <span>
#include <string_view>

namespace Engine {

struct QualityLevel {
    // The world is drawn at this share of the screen's width and height; the interface always at full size.
    float renderScale = 1;
    // Whether textures fade between mip levels, which doubles the samples taken.
    bool blendsMipLevels = false;
    // These two apply on real GPUs only: a software rasteriser pays for them several times over.
    int anisotropy = 1;
    int samples = 0;
    int textureMipLimit = 0;
    int vSyncCount = 0;
};

// What the player chose for drawing. It holds values only: the renderer and the main loop read them each frame.
class GraphicsSettings {
public:
    GraphicsSettings();

    // "Low", "Medium", "High".
    static std::span<const std::string_view> QualityNames();
    int QualityIndex() const { return _qualityIndex; }
    const QualityLevel& Quality() const;
    // Also takes over the level's texture mip limit and vertical sync count. An unknown index changes nothing.
    void SetQualityLevel(int index);

    // How many of the largest mip levels of the world's textures are skipped.
    int textureMipLimit = 0;
    // Screen refreshes for each frame; 0 does not wait for the screen.
    int vSyncCount = 0;
    // Frames a second; 0 or less is no cap.
    int targetFrameRate = -1;

private:
    int _qualityIndex = 0;
};

}
