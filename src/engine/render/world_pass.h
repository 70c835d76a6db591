#pragma once

#include "engine/render/effect_pass.h"
#include "engine/render/gl_target.h"
#include "engine/render/graphics_settings.h"
#include "engine/render/map_pass.h"
#include "engine/render/object_pass.h"

namespace Engine {

// Draws what the cameras see.
class WorldPass {
public:
    WorldPass(World& world, TextureStore& textures);
    WorldPass(const WorldPass&) = delete;
    WorldPass& operator=(const WorldPass&) = delete;
    ~WorldPass();

    // Follows the graphics settings and the scene's map. Comes first in a frame.
    void Prepare();
    void Load(const Mesh& mesh) { _objects.Load(mesh); }
    void KeepOnly(std::span<const Mesh* const> used) { _objects.KeepOnly(used); }
    std::span<const Texture* const> MapTextures() const { return _map.Textures(); }

    // Has the driver finish every shader for the present scene and settings, by drawing a frame of the main camera.
    void RequestWarmUp() { _isWarmUpDue = true; }
    bool IsWarmUpDue() const { return _isWarmUpDue; }

    // Leaves the default framebuffer bound.
    void DrawScreenCameras(glm::ivec2 screenSize);

private:
    void Draw(const Camera& camera, bool warmsUp);
    void SetViewBlock(const View& view) const;

    World& _world;
    TextureStore& _textures;
    MapPass _map;
    ObjectPass _objects;
    EffectPass _effects;
    unsigned _viewBlock = 0;
    bool _isSoftware = false;
    int _mostSamples = 0;

    const QualityLevel* _quality = nullptr;
    int _mipLimit = 0;
    std::optional<GlTarget> _target;
    const MapData* _mapData = nullptr;
    std::vector<const Camera*> _cameras;
    bool _isWarmUpDue = true;
};

}
