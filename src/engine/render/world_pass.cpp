#include "engine/render/world_pass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <span>

#include "engine/assets/assets.h"

namespace Engine {
namespace {

// The shaders' clock starts over after this many seconds, before a float grows too coarse for it.
constexpr double DRIFT_PERIOD = 10000;

// The View block of assets/shaders/view.glsl, where a vec3 takes the room of a vec4.
struct ViewBlock {
    Mat4 viewProjection;
    Vec4 eyeAndSeconds, fog, sunDirectionAndCloudCover, sunColor, zenithColor, horizonColor, cloudColor;
};

bool IsSoftwareRasteriser() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](const char* mark) { return name.find(mark) != std::string_view::npos; });
}

}

WorldPass::WorldPass(World& world, TextureStore& textures)
    : _world(world),
      _textures(textures),
      _map(world.Get<Assets>(), textures),
      _objects(world.Get<Assets>(), textures),
      _effects(world.Get<Assets>()),
      _isSoftware(IsSoftwareRasteriser()) {
    if (!_isSoftware) glGetIntegerv(GL_MAX_SAMPLES, &_mostSamples);
    glGenBuffers(1, &_viewBlock);
    glBindBufferBase(GL_UNIFORM_BUFFER, GlProgram::VIEW_BINDING, _viewBlock);
}

WorldPass::~WorldPass() {
    glDeleteBuffers(1, &_viewBlock);
}

void WorldPass::Prepare() {
    const GraphicsSettings& settings = _world.Get<GraphicsSettings>();
    if (_quality != &settings.Quality() || _mipLimit != settings.textureMipLimit) {
        _quality = &settings.Quality();
        _mipLimit = settings.textureMipLimit;
        const auto mips = _quality->blendsMipLevels ? GlSampler::Mips::Blended : GlSampler::Mips::Nearest;
        _map.SurfaceSampler().SetFiltering(mips, _mipLimit, _isSoftware ? 1 : _quality->anisotropy);
        _objects.PictureSampler().SetFiltering(mips, _mipLimit, 1);
        RequestWarmUp();
    }

    const MapRenderer* map = nullptr;
    ForEachActive<MapRenderer>(_world, ALL_LAYERS, [&](const MapRenderer& running) { map = &running; });
    _map.Show(map);
    _mapData = map ? &map->Map() : nullptr;

    _cameras.clear();
    ForEachActive<Camera>(_world, ALL_LAYERS, [&](const Camera& camera) {
        _cameras.insert(std::ranges::upper_bound(_cameras, camera.depth, {}, &Camera::depth), &camera);
    });
}

void WorldPass::DrawScreenCameras(glm::ivec2 screenSize) {
    const Camera* main = Camera::Main(_world);
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(Vec2(screenSize) * _quality->renderScale)), 1);
    const int samples = std::min(_quality->samples, _mostSamples);
    if (!main || (size == screenSize && samples == 0)) {
        _target.reset();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, screenSize.x, screenSize.y);
    } else {
        if (!_target || !_target->Matches(size.x, size.y, samples)) _target.emplace(size.x, size.y, samples);
        _target->Bind();
    }
    if (!main) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // Nothing of the cameras before the main one would be left.
    const auto first = main ? std::ranges::find(_cameras, main) : _cameras.begin();
    for (const Camera* camera : std::span(first, _cameras.end())) Draw(*camera, _isWarmUpDue && camera == main);
    _isWarmUpDue = false;
    if (_target) _target->CopyToScreen(screenSize.x, screenSize.y);
}

void WorldPass::SetViewBlock(const View& view) const {
    const MapAtmosphere air = view.map ? view.map->atmosphere : MapAtmosphere();
    const ViewBlock block{view.viewProjection,
                          {view.eye, std::fmod(_world.GetClock().Now(), DRIFT_PERIOD)},
                          {air.fogColor, air.fogDensity},
                          {Normalized(air.directionToSun), air.cloudCover},
                          {air.sunColor, 0},
                          {air.zenithColor, 0},
                          {air.horizonColor, 0},
                          {air.cloudColor, 0}};
    glBindBuffer(GL_UNIFORM_BUFFER, _viewBlock);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

void WorldPass::Draw(const Camera& camera, bool warmsUp) {
    const View view(camera, _mapData);
    SetViewBlock(view);

    glDepthMask(GL_TRUE);
    const Color& ground = camera.background;
    glClearColor(ground.r * ground.a, ground.g * ground.a, ground.b * ground.a, ground.a);
    glClear(GL_DEPTH_BUFFER_BIT | (camera.clear == CameraClear::DepthOnly ? 0 : GL_COLOR_BUFFER_BIT));

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    if (warmsUp) {
        _objects.WarmUpMeshes();
        _map.WarmUp();
    }
    // A GPU rejects hidden pixels cheaply, so there the models go first and hide the map behind them. A software
    // rasteriser shades only what has been handed over to its threads, while this thread sets up the next triangles:
    // there the map, the dearest to shade, goes first and is handed over at once. Once is best: each further flush
    // made the frame slower, as the driver keeps only a few batches in flight and waits for the oldest.
    if (_isSoftware) {
        _map.DrawSurfaces(view);
        glFlush();
        _objects.DrawMeshes(view);
    } else {
        _objects.DrawMeshes(view);
        _map.DrawSurfaces(view);
    }
    glDisable(GL_CULL_FACE);
    if (camera.clear == CameraClear::Sky && view.map) _map.DrawSky(view);

    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    if (warmsUp) _effects.WarmUp();
    // Before the quads, whose soft outlines write depth and would be left with a pale rim.
    _effects.DrawShadows(view);

    glDepthMask(GL_TRUE);
    if (warmsUp) _objects.WarmUpQuads();
    _objects.DrawQuads(view);

    glDepthMask(GL_FALSE);
    _effects.DrawEffects(view);
}

}
