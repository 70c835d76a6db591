#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/content.h"
#include "engine/render/visuals.h"

// Models are written in YAML from simple solids: docs/models.md.
namespace Engine {

class Assets;

// Clockwise as seen from outside.
struct Mesh : Trackable {
    struct Vertex {
        Vec3 position{0};
        Vec3 normal{0};
        Vec3 color{1};
        Vec2 finish{0};  // emission, shine
        Vec4 grain{0};   // its place in the pattern, and how strong that is
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    // A sphere round all of it.
    Vec3 center{0};
    float radius = 0;

    // Unseen, and hides the models behind it: on an overlay camera the world shows through.
    bool isWindow = false;
};

struct Model {
    std::string name;
    Vec3 position{0};
    Quat rotation = NO_ROTATION;
    Vec3 scale{1};
    std::shared_ptr<const Mesh> mesh;  // none for a part without shapes, such as the mark of a muzzle
    std::vector<Model> parts;
};

// Reads each model once and keeps it for the run. Mistakes throw a ContentError.
class Models {
public:
    explicit Models(World& world);
    explicit Models(const Assets& assets) : _assets(assets) {}

    // `name` is an asset name, such as "models/tower".
    const Model& Get(std::string_view name);
    Model Read(const ContentNode& file);

private:
    const Assets& _assets;
    std::map<std::string, Model, std::less<>> _models;
    std::vector<std::string> _beingRead;
};

// Gives `object` the model's own shapes, and a child for each part, named after it. Returns `object`.
Object& AddModel(Object& object, std::string_view name);

// `model` must outlive the object.
Object& AddModel(Object& object, const Model& model);

}
