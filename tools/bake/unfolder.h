#pragma once

#include "engine/core/random.h"
#include "map_source.h"
#include "shapes.h"

#include <map>

namespace Bake {

struct MaterialRecipe {
    Material material;
    bool takesPaint = false;  // its tint is the paint of the part that uses it
    bool isTwoSided = false;
};

struct Library {
    std::map<std::string, MaterialRecipe> materials;
    std::map<std::string, Engine::ContentNode> prefabs;
};

Vec3 ReadRgb(const Engine::ContentNode& color);

// Turns a tree of parts and prefabs into a source's solids, lights and markers.
class Unfolder {
public:
    // When checking, nothing is left to chance and nothing is repeated, so that every key is read once.
    enum class Purpose { Checking, Building };

    Unfolder(const Library& library, Purpose purpose, MapSource& source)
        : _library(library), _purpose(purpose), _source(source) {}

    void Unfold(const Engine::ContentNode& parts) { UnfoldAll(parts, {}); }

private:
    // What a part hands down to the parts inside it.
    struct Context {
        Placement placement;
        std::string material;
        Vec3 paint{1};
        bool isSolid = true;
        int depth = 0;
    };

    void UnfoldAll(const Engine::ContentNode& parts, const Context& parent);
    void UnfoldPart(const Engine::ContentNode& part, const Context& parent);
    std::vector<Placement> ReadPlacements(const Engine::ContentNode& part);
    Context Inherit(const Engine::ContentNode& part, const Context& parent, const Placement& placement);
    Engine::ContentNode Choose(const Engine::ContentNode& oneOrList);
    std::string ChooseMaterial(const Engine::ContentNode& oneOrList);
    int MaterialIndex(const std::string& name, Vec3 paint);

    void AddShape(const Shape& shape, const Engine::ContentNode& part, const Context& context);
    void AddCollider(Solid solid, const Placement& placement);
    void AddLight(const Engine::ContentNode& part, const Placement& placement);
    void AddMarker(const Engine::ContentNode& part, const Placement& placement);

    const Library& _library;
    Purpose _purpose;
    MapSource& _source;
    Engine::Random _random;
    std::map<std::string, int> _materialIndices;
};

}
