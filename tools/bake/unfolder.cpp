/*
 * Walks a tree of parts and writes the solids, colliders, lights, markers and materials it
 * describes into the map source. UnfoldAll and UnfoldPart call each other down the tree, while a
 * Context carries the placement, material, paint and solidity inherited so far. Each placement of
 * a part is unfolded on its own. Steps that need a shape's own axes run before it is placed, and
 * textures are laid after. Mistakes in the content are reported through Fail on the node
 * concerned.
 */
#include "unfolder.h"

#include <fmt/core.h>

#include "picture.h"

namespace Bake {
namespace {

using Engine::ContentNode;

// Inherit adds one level per part, so a list at depth 16 is still unfolded and one at depth 17 is
// refused, which ends an endless recursion.
constexpr int DEEPEST_NESTING = 16;
constexpr std::string_view INVISIBLE = "none";

// The key that can give this side of a shape a material of its own.
std::string_view SideKey(Vec3 normal) {
    // A unit normal can pass 0.8 on one axis at most, since 0.64 + 0.64 exceeds 1, so the order of
    // the tests does not matter. Faces along x count as sides.
    constexpr float SQUARELY = 0.8f;
    if (normal.y > SQUARELY) return "top";
    if (normal.y < -SQUARELY) return "bottom";
    if (normal.z < -SQUARELY) return "front";
    return normal.z > SQUARELY ? "back" : "sides";
}

// Unless the anchor is World, the offset puts the face's least x at u = 0 and its greatest y at v
// = 1. With x from 2 to 6 and a texture size of 2, the scale is 0.5 and the offset -1, so u runs
// from 0 to 2. A World anchor leaves the offset alone, so the pattern does not restart at each
// face.
void LayTexture(Face& face, const Material& material) {
    Vec2 min = face.Project(face.points[0]);
    Vec2 max = min;
    for (Vec3 point : face.points) {
        min = glm::min(min, face.Project(point));
        max = glm::max(max, face.Project(point));
    }
    face.uvScale = 1.0f / (material.anchor == TextureAnchor::Fit ? max - min : material.size);
    if (material.anchor != TextureAnchor::World) face.uvOffset = Vec2(0, 1) - Vec2(min.x, max.y) * face.uvScale;
}

bool FillsItsBounds(const Solid& solid) {
    return solid.faces.size() == 6 && std::ranges::all_of(solid.faces, [](const Face& face) {
               // The components of a unit normal add up to 1 only when it lies along an axis; one
               // at 45 degrees gives 1.41.
               const Vec3 lean = glm::abs(face.plane.normal);
               return lean.x + lean.y + lean.z < 1.0001f;
           });
}

}

Vec3 ReadRgb(const ContentNode& color) {
    const Engine::Color read = color.AsColor();
    return {read.r, read.g, read.b};
}

void Unfolder::UnfoldAll(const ContentNode& parts, const Context& parent) {
    if (parent.depth > DEEPEST_NESTING) parts.Fail("a prefab uses itself");
    for (const ContentNode& part : parts.Items()) UnfoldPart(part, parent);
}

void Unfolder::UnfoldPart(const ContentNode& part, const Context& parent) {
    const std::optional<Shape> shape = ReadShape(part);
    for (const Placement& placement : ReadPlacements(part)) {
        // Materials and prefabs are chosen anew for each placement, so copies of one part can
        // differ.
        const Context context = Inherit(part, parent, placement);
        if (shape) {
            AddShape(*shape, part, context);
        } else if (part["light"]) {
            AddLight(part, context.placement);
        } else if (part["marker"]) {
            AddMarker(part, context.placement);
        } else if (part["parts"]) {
            UnfoldAll(part["parts"], context);
        } else if (const ContentNode name = part["use"]) {
            const auto prefab = _library.prefabs.find(Choose(name).Text());
            if (prefab == _library.prefabs.end()) name.Fail("there is no such prefab");
            UnfoldAll(prefab->second, context);
        } else {
            part.Fail("expected a shape, a light, a marker, parts or use");
        }
    }
}

std::vector<Placement> Unfolder::ReadPlacements(const ContentNode& part) {
    Vec3 at(0);
    Vec3 angles(0);
    float jitter = 0;
    float chance = 1;
    part.Read("at", at);
    part.Read("pitch", angles.x);
    part.Read("yaw", angles.y);
    part.Read("roll", angles.z);
    part.Read("jitter", jitter, 0, 180);
    part.Read("chance", chance, 0, 1);
    const Placement own{at, Engine::Euler(angles)};

    std::vector<Placement> placements;
    for (const ContentNode& place : part["places"].Items()) {
        const auto n = ReadNumbers(place, 3, 4);
        // A place acts as a parent to the part's own position and angles. Its fourth number, if
        // given, is a yaw.
        placements.push_back(Placement{{n[0], n[1], n[2]}, Engine::Euler(0, n.size() == 4 ? n[3] : 0, 0)}.Then(own));
    }
    if (placements.empty()) placements.push_back(own);

    for (const ContentNode& repeat : part["repeat"].Items()) {
        const auto n = ReadNumbers(repeat, 4, 4);
        const int count = repeat.Items().front().Int(1, 1000);
        // The list is copied because push_back would invalidate the iteration. The count includes
        // the original, and repeats multiply: counts of 3 and 4 turn one placement into 12.
        for (const Placement& first : std::vector(placements)) {
            for (int copy = 1; copy < count; ++copy) {
                placements.push_back(
                    {first.position + Vec3(n[1], n[2], n[3]) * static_cast<float>(copy), first.rotation});
            }
        }
    }
    // Leaving only here means that the numbers in places and repeat have been read and checked,
    // though one placement is returned.
    if (_purpose == Purpose::Checking) return {own};

    // Each copy is tried separately, and a chance of 1 draws no random number.
    std::erase_if(placements, [&](const Placement&) { return chance < 1 && _random.Value() >= chance; });
    for (Placement& placement : placements) {
        // Multiplying from the left turns the part about the vertical axis around it, after its
        // own pitch and roll.
        if (jitter > 0) placement.rotation = Engine::Euler(0, _random.Range(-jitter, jitter), 0) * placement.rotation;
    }
    return placements;
}

Unfolder::Context Unfolder::Inherit(const ContentNode& part, const Context& parent, const Placement& placement) {
    Context context = parent;
    context.placement = parent.placement.Then(placement);
    ++context.depth;
    if (part["material"]) context.material = ChooseMaterial(part["material"]);
    if (part["paint"]) context.paint = ReadRgb(Choose(part["paint"]));
    part.Read("solid", context.isSolid);
    return context;
}

ContentNode Unfolder::Choose(const ContentNode& oneOrList) {
    if (!oneOrList.IsList()) return oneOrList;
    const auto choices = oneOrList.Items();
    if (choices.empty()) oneOrList.Fail("there is nothing to choose from");
    // The index stays within the list only because Range leaves out its upper bound.
    return choices[_random.Range(0, static_cast<int>(choices.size()))];
}

std::string Unfolder::ChooseMaterial(const ContentNode& oneOrList) {
    std::string name = Choose(oneOrList).Text();
    if (name != INVISIBLE && !_library.materials.contains(name)) {
        oneOrList.Fail(fmt::format("there is no material \"{}\"", name));
    }
    return name;
}

int Unfolder::MaterialIndex(const std::string& name, Vec3 paint) {
    if (name == INVISIBLE) return NO_MATERIAL;
    const MaterialRecipe& recipe = _library.materials.at(name);
    Material material = recipe.material;
    if (recipe.takesPaint) material.baked.tint = paint;
    const Vec3 tint = material.baked.tint;
    // The key holds the final tint, so parts with different paints share one entry when the recipe
    // ignores paint. The size passed here is the index that push_back fills below.
    const auto [entry, isNew] = _materialIndices.emplace(fmt::format("{} {} {} {}", name, tint.r, tint.g, tint.b),
                                                         static_cast<int>(_source.materials.size()));
    if (isNew) _source.materials.push_back(material);
    return entry->second;
}

void Unfolder::AddShape(const Shape& shape, const ContentNode& part, const Context& context) {
    if (context.material.empty()) part["material"].Fail("is missing");
    if (context.isSolid) {
        // This comes before the test for an invisible material, so an unseen shape still gets its
        // colliders.
        for (const Solid& collider : shape.colliders) AddCollider(collider, context.placement);
    }
    if (context.material == INVISIBLE) return;

    const MaterialRecipe& recipe = _library.materials.at(context.material);
    for (Solid solid : shape.solids) {
        if (shape.isFlat && !recipe.isTwoSided) {
            // Keeps one face of a flat shape, judged before placing: of a floor's normals (0, 1,
            // 0) stays and (0, -1, 0) goes, of a wall's (0, 0, -1) stays and (0, 0, 1) goes.
            std::erase_if(solid.faces, [](const Face& face) { return face.plane.normal.y < face.plane.normal.z; });
        }
        for (Face& face : solid.faces) {
            // The sides are named in the shape's own axes, so "top" stays the same face however
            // the part is turned.
            const ContentNode own = part[SideKey(face.plane.normal)];
            face.material = MaterialIndex(own ? ChooseMaterial(own) : context.material, context.paint);
        }
        solid.Place(context.placement);
        for (Face& face : solid.faces) {
            // Laid after placing, so that a World anchor works in map coordinates.
            if (face.material != NO_MATERIAL) LayTexture(face, _source.materials[face.material]);
        }
        solid.isOpaque = !shape.isFlat && recipe.material.baked.surface != Engine::MapSurface::CutOut;
        _source.scenery.push_back(std::move(solid));
    }
}

void Unfolder::AddCollider(Solid solid, const Placement& placement) {
    // Both the box test and the local bounds must be taken before Place, since a turned box no
    // longer has normals along the axes.
    const bool isBox = FillsItsBounds(solid);
    const Bounds local = solid.bounds;
    solid.Place(placement);
    solid.isOpaque = true;
    if (!solid.bounds.Touches(_source.PlayBounds())) return;
    if (isBox) {
        const Vec3 halfExtents = (local.max - local.min) / 2.0f;
        _source.map.boxes.push_back({placement.Apply(local.min + halfExtents), halfExtents, placement.rotation});
    } else {
        _source.map.hulls.push_back({solid.corners});
    }
    _source.colliders.push_back(std::move(solid));
}

void Unfolder::AddLight(const ContentNode& part, const Placement& placement) {
    Light light{.position = placement.position, .radius = 0.15f};
    light.color = ToLinear(ReadRgb(part["light"])) * part["power"].Float(0, 10000);
    light.range = part["range"].Float(0.1f, 200);
    part.Read("radius", light.radius, 0, 5);
    part.Read("direction", light.direction);
    light.direction = placement.rotation * Engine::Normalized(light.direction);
    _source.lights.push_back(light);
}

void Unfolder::AddMarker(const ContentNode& part, const Placement& placement) {
    using namespace Engine::MapMarkerKind;
    const ContentNode kind = part["marker"];
    // Called only for its check of the kind; the result is dropped.
    kind.AsEnum<int>({PLAYER_SPAWN, BOT_SPAWN, TOWER, AMMO_STATION, KILL_VOLUME});
    const Vec3 size = kind.Text() == KILL_VOLUME ? part["size"].AsVec3() : Vec3(0);
    _source.map.markers.push_back({kind.Text(), placement.position, Engine::EulerAngles(placement.rotation).y, size});
    // Pushed in step with the marker, so that both lists share their indices.
    _source.markerParts.push_back(kind);
}

}
