/*
 * Turns a model's YAML into a tree of `Model` values and hangs that tree on game objects.
 * `Models::Get` answers from its cache, or loads the content and calls `Read`, which gathers the
 * materials and lets `ReadBody` recurse through the parts. `ReadMesh` bakes a body's shapes into
 * one vertex list with the finish stored in each vertex, so a body needs one mesh however many
 * materials it uses. A part that names another model goes back through `Get`, and `_beingRead`
 * catches cycles. `AddModel` then repeats the tree as child objects that point at its meshes.
 */
#include "engine/render/model.h"

#include <fmt/core.h>

#include <functional>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/assets/assets.h"
#include "engine/render/shapes.h"

namespace Engine {
namespace {

constexpr float SMALLEST = 1e-5f;
constexpr float ANY = ContentNode::ANY;

struct Finish {
    Color color;
    float emission = 0;
    float shine = 0.15f;
    float grain = 0;
    Vec3 grainSize{0.01f};
};

// Lives for one `Models::Read`, so materials are private to their file: a model taken in through
// `include` is read with a context of its own.
struct Context {
    std::map<std::string, Finish> finishes;
    std::function<const Model&(const ContentNode& name)> include;
};

Vec3 SizeOf(const ContentNode& oneOrThree) {
    return oneOrThree.IsList() ? oneOrThree.AsVec3() : Vec3(oneOrThree.Float());
}

void ReadFinish(const ContentNode& node, Finish& finish) {
    node.Read("color", finish.color);
    node.Read("emission", finish.emission, 0, 1);
    node.Read("shine", finish.shine, 0, 1);
    node.Read("grain", finish.grain, 0, 1);
    // The lower bound keeps `Append` from dividing a position by 0.
    if (const ContentNode size = node["grainSize"]) finish.grainSize = glm::max(SizeOf(size), SMALLEST);
}

// A named material is the base, and the node's own keys are laid over a copy of it, so other
// shapes that use the name are not affected.
Finish FinishOf(const ContentNode& node, const Context& context) {
    Finish finish;
    if (const ContentNode name = node["material"]) {
        const auto found = context.finishes.find(name.Text());
        if (found == context.finishes.end()) name.Fail(fmt::format("there is no material \"{}\"", name.Text()));
        finish = found->second;
    }
    ReadFinish(node, finish);
    return finish;
}

Vec3 VectorOr(const ContentNode& node, Vec3 fallback) {
    return node ? node.AsVec3() : fallback;
}

Vec3 ScaleOf(const ContentNode& node) {
    const ContentNode written = node["scale"];
    if (!written) return Vec3(1);
    const Vec3 scale = SizeOf(written);
    // A zero on one axis would flatten the matrix, which `Append` has to invert for the normals.
    // Negative factors pass, and mirror the shape.
    if (scale.x * scale.y * scale.z == 0) written.Fail("a scale cannot be 0");
    return scale;
}

std::vector<Vec2> PointsOf(const ContentNode& list, std::size_t least) {
    std::vector<Vec2> points;
    for (const ContentNode& point : list.Items()) points.push_back(point.AsVec2());
    if (points.size() < least) list.Fail(fmt::format("at least {} points are needed", least));
    return points;
}

Shape ReadBlend(const ContentNode& node) {
    constexpr float FINEST_CELL = 0.002f;
    std::vector<Shapes::Limb> limbs;
    for (const ContentNode& written : node["blend"].Items()) {
        Shapes::Limb& limb = limbs.emplace_back();
        for (const ContentNode& ball : written.Items()) {
            const auto numbers = ball.Items();
            if (numbers.size() != 4) ball.Fail("expected [x, y, z, radius]");
            limb.emplace_back(numbers[0].Float(), numbers[1].Float(), numbers[2].Float(), numbers[3].Float(SMALLEST));
        }
        if (limb.size() < 2) written.Fail("at least 2 balls are needed");
    }
    if (limbs.empty()) node["blend"].Fail("at least one limb is needed");
    return Shapes::Blend(limbs, node["softness"].Float(SMALLEST), node["cell"].Float(FINEST_CELL));
}

// Turns the y axis, on which round shapes stand, to a direction.
Quat StandAlong(Vec3 direction) {
    // The cross product vanishes when the direction is straight up or down, and normalizing it
    // would divide by 0. A fixed axis serves then: an angle of 0 changes nothing, and half a turn
    // about `RIGHT` points y down.
    const Vec3 hinge = glm::cross(UP, direction);
    return AngleAxis(Angle(UP, direction), LengthSquared(hinge) > 1e-12f ? glm::normalize(hinge) : RIGHT);
}

// `pose` receives what `axis`, or `from` and `to`, ask for.
Shape ReadSolid(const ContentNode& node, Mat4& pose) {
    float bevel = 0, height = 0;
    int sides = 12;
    // Both are read before the kind is known, so their ranges are checked even for a solid whose
    // builder takes neither.
    node.Read("bevel", bevel, 0, ANY);
    node.Read("sides", sides, 3, 64);
    if (const ContentNode axis = node["axis"]) {
        Vec3 direction(0);
        direction[axis.AsEnum<int>({"x", "y", "z"})] = 1;
        pose = ComposeMatrix(Vec3(0), StandAlong(direction), Vec3(1));
    }

    // The first key found, in the order of these tests, decides the kind.
    if (node["blend"]) return ReadBlend(node);
    if (const ContentNode size = node["box"]) return Shapes::Box(glm::abs(size.AsVec3()), bevel);
    if (const ContentNode radius = node["sphere"]) {
        return Shapes::Capsule(radius.Float(SMALLEST), radius.Float(SMALLEST), 0, sides);
    }
    if (const ContentNode profile = node["lathe"]) return Shapes::Lathe(PointsOf(profile, 2), sides);
    if (const ContentNode outline = node["outline"]) {
        return Shapes::Extrusion(PointsOf(outline, 3), node["width"].Float(SMALLEST), bevel);
    }

    const bool isCapsule = static_cast<bool>(node["capsule"]);
    if (!isCapsule && !node["cylinder"])
        node.Fail("expected a box, sphere, cylinder, capsule, lathe, outline or blend");
    // A radius of 0 is allowed here, unlike for a sphere, so an end can come to a point.
    // `endRadius` starts as `radius`, which keeps the sides straight unless it is written.
    const float radius = node[isCapsule ? "capsule" : "cylinder"].Float(0);
    float endRadius = radius;
    node.Read("endRadius", endRadius, 0, ANY);
    if (node["from"]) {
        const Vec3 from = node["from"].AsVec3(), to = node["to"].AsVec3();
        height = glm::distance(from, to);
        // Has to come before the division by `height`. From (0, 0, 0) to (0, 0, 2) the height is
        // 2, the middle is (0, 0, 1) and y is turned to z. This pose replaces the one from `axis`.
        if (height < SMALLEST) node["to"].Fail("the two ends are the same point");
        pose = ComposeMatrix((from + to) / 2.0f, StandAlong((to - from) / height), Vec3(1));
    } else {
        height = node["length"].Float(SMALLEST);
    }
    return isCapsule ? Shapes::Capsule(radius, endRadius, height, sides)
                     : Shapes::Cylinder(radius, endRadius, height, bevel, sides);
}

void Append(Mesh& mesh, const Shape& shape, const Mat4& pose, const Finish& finish) {
    // A shape's indices count from 0, so they are moved up by the vertices already there: with 24
    // in the mesh, index 0 becomes 24.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    // Normals need the inverse transpose, or an uneven scale would tilt them off the surface.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(pose)));
    for (const Shape::Vertex& vertex : shape.vertices) {
        const Vec3 position = pose * Vec4(vertex.position, 1);
        mesh.vertices.push_back({position, glm::normalize(normals * vertex.normal),
                                 Vec3(finish.color.r, finish.color.g, finish.color.b) * vertex.shade,
                                 Vec2(finish.emission, finish.shine), Vec4(position / finish.grainSize, finish.grain)});
    }
    for (const std::uint32_t index : shape.indices) mesh.indices.push_back(first + index);
    // A mirroring pose turns the triangles inside out. Reversing the whole run of new indices
    // flips each one back: a b c d e f becomes f e d c b a.
    if (glm::determinant(normals) < 0) {
        std::reverse(mesh.indices.end() - static_cast<std::ptrdiff_t>(shape.indices.size()), mesh.indices.end());
    }
}

void AddShape(Mesh& mesh, const ContentNode& node, const Context& context) {
    Mat4 pose(1);
    const Shape shape = ReadSolid(node, pose);
    const Finish finish = FinishOf(node, context);
    // The rightmost matrix works first: the solid is stood along its axis or between its ends, and
    // `scale`, `rotate` and `at` act on the result.
    pose = ComposeMatrix(VectorOr(node["at"], Vec3(0)), Euler(VectorOr(node["rotate"], Vec3(0))), ScaleOf(node)) * pose;

    int count = 1;
    Mat4 step(1);
    if (const ContentNode repeat = node["repeat"]) {
        count = repeat["count"].Int(1, 256);
        step = ComposeMatrix(VectorOr(repeat["step"], Vec3(0)), Euler(VectorOr(repeat["turn"], Vec3(0))), Vec3(1));
    }
    bool isMirrored = false;
    node.Read("mirror", isMirrored);
    // `step` multiplies from the left, so it turns about the body's origin and not the shape's
    // middle: a shape at (1, 0, 0) with a count of 4 and a quarter turn about y makes a ring. The
    // count includes the first copy.
    for (int copy = 0; copy < count; ++copy, pose = step * pose) {
        Append(mesh, shape, pose, finish);
        // Mirrors after posing, across the body's own x = 0 plane: a shape at x = 2 gets a twin at
        // x = -2.
        if (isMirrored) Append(mesh, shape, ComposeMatrix(Vec3(0), NO_ROTATION, {-1, 1, 1}) * pose, finish);
    }
}

std::shared_ptr<const Mesh> ReadMesh(const ContentNode& body, const Context& context) {
    auto mesh = std::make_shared<Mesh>();
    body.Read("isWindow", mesh->isWindow);
    for (const ContentNode& shape : body["shapes"].Items()) AddShape(*mesh, shape, context);
    if (mesh->indices.empty()) return nullptr;

    Vec3 min(ANY), max(-ANY);
    for (const Mesh::Vertex& vertex : mesh->vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    // The sphere goes round the bounding box, so it holds every vertex but may be loose: a box of
    // 2 x 2 x 1 gives a radius of 1.5.
    mesh->center = (min + max) / 2.0f;
    mesh->radius = glm::distance(min, max) / 2;
    return mesh;
}

Model ReadBody(const ContentNode& node, const Context& context) {
    Model model;
    if (const ContentNode name = node["model"]) {
        if (node["shapes"]) node["shapes"].Fail("a part that takes another model has no shapes of its own");
        // This is a copy, so the parts added below do not reach the cached model. The mesh itself
        // is shared.
        model = context.include(name);
    } else {
        model.mesh = ReadMesh(node, context);
    }
    for (const ContentNode& written : node["parts"].Items()) {
        Model& part = model.parts.emplace_back(ReadBody(written, context));
        part.name = written["name"].Text();
        part.position = VectorOr(written["at"], Vec3(0));
        part.rotation = Euler(VectorOr(written["rotate"], Vec3(0)));
        part.scale = ScaleOf(written);
    }
    return model;
}

}

Models::Models(World& world) : Models(world.Get<Assets>()) {}

// The reference stays good while other models are added, as a `std::map` does not move its
// elements. A model is stored only once it is read in full, so a failed one is tried again at the
// next call.
const Model& Models::Get(std::string_view name) {
    if (const auto known = _models.find(name); known != _models.end()) return known->second;
    _beingRead.emplace_back(name);
    try {
        Model model = Read(_assets.LoadContent(name));
        _beingRead.pop_back();
        return _models.emplace(name, std::move(model)).first->second;
    } catch (...) {
        // The error unwinds the outer reads as well, so none of the names is being read any more.
        _beingRead.clear();
        throw;
    }
}

Model Models::Read(const ContentNode& file) {
    Context context;
    context.include = [this](const ContentNode& name) -> const Model& {
        // Has to come before `Get`, which would recurse without end: while a reads b the list
        // holds a and b, so b naming a is caught here.
        if (std::ranges::count(_beingRead, name.Text()) > 0) name.Fail("a model cannot hold itself");
        if (!_assets.Has(name.Text() + ".yaml")) name.Fail(fmt::format("there is no model \"{}\"", name.Text()));
        return Get(name.Text());
    };
    // Comes before the body, because `FinishOf` looks the names up while shapes are read.
    for (const auto& [name, finish] : file["materials"].Entries()) ReadFinish(finish, context.finishes[name]);
    Model model = ReadBody(file, context);
    file.RejectUnreadKeys();
    return model;
}

Object& AddModel(Object& object, std::string_view name) {
    return AddModel(object, object.GetWorld().Get<Models>().Get(name));
}

// Recurses once for each part. The name, place and scale of the top model are not applied:
// `object` keeps its own.
Object& AddModel(Object& object, const Model& model) {
    if (model.mesh) object.Add<MeshRenderer>().mesh = model.mesh.get();
    for (const Model& part : model.parts) {
        Object& child = object.CreateChild(part.name);
        child.SetLocalPosition(part.position);
        child.SetLocalRotation(part.rotation);
        child.SetLocalScale(part.scale);
        AddModel(child, part);
    }
    return object;
}

}
