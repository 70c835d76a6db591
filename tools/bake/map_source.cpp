/*
 * Reads a map's YAML and the library files it includes into a MapSource. Materials and prefabs are
 * gathered first, then the settings, and the parts are unfolded twice: once only to check them and
 * once to build. The checks for leftover keys and for markers depend on that order, and the fence
 * comes last.
 */
#include "map_source.h"

#include "picture.h"
#include "unfolder.h"

namespace Bake {
namespace {

using Engine::ContentNode;
using Engine::MapSurface;

constexpr float FENCE_THICKNESS = 4;  // metres; nothing moves that far in a step

MaterialRecipe ReadMaterial(const ContentNode& node) {
    // The first four stand in the order of MapSurface, because they are cast to it below. A decal
    // has no counterpart there and is baked as a cut-out, but casts no shadow and is not
    // two-sided.
    enum class Kind { Opaque, CutOut, Emissive, Water, Decal };
    MaterialRecipe recipe;
    Material& material = recipe.material;
    material.baked.texture = "textures/" + node["texture"].Text();
    if (const ContentNode tint = node["tint"]) {
        // The word paint sets a flag in place of a colour, and baked.tint keeps its default.
        recipe.takesPaint = tint.Text() == "paint";
        if (!recipe.takesPaint) material.baked.tint = ReadRgb(tint);
    }
    if (const ContentNode size = node["size"]) {
        material.size = size.IsList() ? size.AsVec2() : Vec2(size.Float());
        if (std::min(material.size.x, material.size.y) <= 0) size.Fail("must be above zero");
    }
    if (node["anchor"]) material.anchor = node["anchor"].AsEnum<TextureAnchor>({"world", "corner", "fit"});
    material.lightTexel = 0.25f;
    node.Read("lightTexel", material.lightTexel, 0.05f, 50);

    const ContentNode surface = node["surface"];
    const Kind kind = surface ? surface.AsEnum<Kind>({"opaque", "cutout", "emissive", "water", "decal"}) : Kind::Opaque;
    material.baked.surface = kind == Kind::Decal ? MapSurface::CutOut : static_cast<MapSurface>(kind);
    material.castsShadow = kind != Kind::Decal;
    recipe.isTwoSided = kind == Kind::CutOut;
    return recipe;
}

// Names are shared by all the files, and emplace never replaces an entry, so a second use of a
// name is a fault. Prefabs are kept as nodes and read only when they are unfolded.
Library ReadLibrary(const std::vector<ContentNode>& files) {
    Library library;
    for (const ContentNode& file : files) {
        for (const auto& [name, node] : file["materials"].Entries()) {
            if (!library.materials.emplace(name, ReadMaterial(node)).second) node.Fail("the name is taken");
        }
        for (const auto& [name, node] : file["prefabs"].Entries()) {
            if (!library.prefabs.emplace(name, node).second) node.Fail("the name is taken");
        }
    }
    return library;
}

Vec3 RgbOrBlack(const ContentNode& color) {
    return color ? ReadRgb(color) : Vec3(0);
}

void ReadSky(const ContentNode& root, MapSource& source) {
    const ContentNode sky = root["atmosphere"];
    Engine::MapAtmosphere& air = source.map.atmosphere;
    air.zenithColor = ReadRgb(sky["zenith"]);
    air.horizonColor = ReadRgb(sky["horizon"]);
    air.cloudColor = RgbOrBlack(sky["clouds"]);
    air.sunColor = RgbOrBlack(sky["sun"]);
    air.fogColor = ReadRgb(sky["fog"]);
    air.fogDensity = sky["fogDensity"].Float(0, 1);
    sky.Read("cloudCover", air.cloudCover, 0, 1);
    // Without a sun its height and yaw are not asked for, and its colour is black.
    if (sky["sun"]) {
        air.directionToSun = Engine::Euler(-sky["sunHeight"].Float(0, 90), sky["sunYaw"].Float(), 0) * Engine::FORWARD;
    }

    const ContentNode daylight = root["daylight"];
    float sunPower = 0;
    daylight.Read("sunPower", sunPower, 0, 10);
    // The atmosphere keeps colours as written, while daylight is linear. The power multiplies
    // after the conversion, so doubling it doubles the light.
    source.daylight = {ToLinear(air.sunColor) * sunPower, ToLinear(RgbOrBlack(daylight["sky"])),
                       ToLinear(RgbOrBlack(daylight["ambient"]))};
}

void ReadSettings(const ContentNode& root, MapSource& source) {
    const auto bounds = ReadNumbers(root["bounds"], 6, 6);
    source.map.boundsMin = {bounds[0], bounds[1], bounds[2]};
    source.map.boundsMax = {bounds[3], bounds[4], bounds[5]};
    // Equal values on a single axis fail too, so the bounds always have a volume.
    if (glm::any(glm::greaterThanEqual(source.map.boundsMin, source.map.boundsMax))) {
        root["bounds"].Fail("the lowest corner comes first");
    }
    for (const auto& [name, value] : root["properties"].Entries()) source.map.properties[name] = value.Text();
    source.tileView = {root["tile"]["at"].AsVec3(), root["tile"]["yaw"].Float(), root["tile"]["pitch"].Float(-89, 89)};
    source.minimapHeight = root["minimapHeight"].Float();
    ReadSky(root, source);
}

// CheckMarkers takes the first playerSpawn without looking whether there is one, so this must pass
// before it runs.
void RequireMarkers(const Engine::MapData& map, const ContentNode& parts) {
    using namespace Engine::MapMarkerKind;
    for (std::string_view kind : {PLAYER_SPAWN, BOT_SPAWN, TOWER, AMMO_STATION}) {
        if (map.MarkersOfKind(kind).empty()) parts.Fail("there is no " + std::string(kind));
    }
    if (map.MarkersOfKind(PLAYER_SPAWN).size() > 1) parts.Fail("there is more than one playerSpawn");
}

// Unseen walls and a lid round the bounds: no jump or boost leads out of a map, whatever is built in it.
void FenceIn(Engine::MapData& map) {
    const Vec3 center = (map.boundsMin + map.boundsMax) / 2.0f;
    const Vec3 extent = map.boundsMax - center;
    for (Vec3 side : {Engine::RIGHT, -Engine::RIGHT, Engine::FORWARD, -Engine::FORWARD, UP}) {
        // The side's absolute value picks the axis that gets the half thickness; the other axes
        // reach a full thickness past the bounds, which closes the corners. With an extent of 20 a
        // wall's centre lies at 22 and its half thickness is 2, so it fills 20 to 24.
        const Vec3 halfExtents = glm::mix(extent + FENCE_THICKNESS, Vec3(FENCE_THICKNESS / 2), glm::abs(side));
        map.boxes.push_back({center + side * (extent + FENCE_THICKNESS / 2), halfExtents});
    }
}

}

MapSource ReadMapSource(const std::filesystem::path& file) {
    const ContentNode root = ContentNode::Load(file.string());
    std::vector<ContentNode> files;
    for (const ContentNode& name : root["include"].Items()) {
        files.push_back(ContentNode::Load((file.parent_path() / "library" / (name.Text() + ".yaml")).string()));
    }
    // The map's own file comes last, so a name it shares with a library is reported in the map.
    files.push_back(root);
    const Library library = ReadLibrary(files);

    MapSource source;
    ReadSettings(root, source);

    MapSource discarded;
    Unfolder checker(library, Unfolder::Purpose::Checking, discarded);
    // Every prefab is unfolded here, even one the map does not use, so that its faults show and
    // its keys count as read.
    for (const auto& [name, prefab] : library.prefabs) checker.Unfold(prefab);
    checker.Unfold(root["parts"]);
    // This must follow the settings, the library and the checking, since a key that nobody has
    // read yet would be rejected.
    for (const ContentNode& read : files) read.RejectUnreadKeys();

    Unfolder(library, Unfolder::Purpose::Building, source).Unfold(root["parts"]);
    RequireMarkers(source.map, root["parts"]);
    // The fence goes into the map's boxes but not into source.colliders, so the navigation mesh is
    // built without it.
    FenceIn(source.map);
    return source;
}

}
