#pragma once

#include <memory>

#include "engine/render/active_list.h"
#include "engine/render/material.h"

// The components that are drawn. They only hold values; a camera sees those whose object is on one of its layers.
namespace Engine {

struct MapData;
struct Mesh;

// A baked map, where it was baked. It also brings the sky, the fog and the light on all that moves. One at a time.
class MapRenderer : public Listed<MapRenderer> {
public:
    explicit MapRenderer(std::shared_ptr<const MapData> map) : _map(std::move(map)) {}

    const MapData& Map() const { return *_map; }

private:
    std::shared_ptr<const MapData> _map;
};

// One solid part of a model: see AddModel.
class MeshRenderer : public Listed<MeshRenderer> {
public:
    const Mesh* mesh = nullptr;
    Material material;
};

// A picture with a clear ground, centred on its object in the local xy plane, that reads the same way from both
// sides. Without a picture it is a plain rectangle of its colour. Turning it to the camera is up to the game.
class QuadRenderer : public Listed<QuadRenderer> {
public:
    Vec2 size{1};  // metres, times the object's scale
    Material material;
};

// A soft dark spot, flat at its object's position: put that on the ground.
class BlobShadow : public Listed<BlobShadow> {
public:
    float radius = 0.8f;
    float opacity = 0.55f;
};

// A soft-edged ribbon between two points in world space, turned to the camera.
class LineRenderer : public Listed<LineRenderer> {
public:
    Vec3 start{0};
    Vec3 end{0};
    Color startColor;
    Color endColor;
    float startWidth = 0.02f;
    float endWidth = 0.02f;

    // Adds light instead of covering what is behind.
    bool isAdditive = true;
};

}
