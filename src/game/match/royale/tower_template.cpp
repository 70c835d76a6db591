/*
 * Raises a tower that fits under whatever is above its site. TowerSite measures the headroom with
 * a ray, and BuildTower stacks a base, some mast sections and a head to suit, then adds the
 * collider, the aim point and the Tower itself. What must vanish on destruction hangs under one
 * visual object; the ruin and the blast hang under the root and so remain. From then on the
 * tower's own events drive the flash, the sounds, the ruin and the navigation mesh.
 */
#include "game/match/royale/tower_template.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_system.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/physics.h"
#include "engine/render/model.h"
#include "game/app/scene_names.h"
#include "game/app/ui/theme.h"
#include "game/match/effects/hit_flash.h"
#include "game/match/effects/hover.h"
#include "game/match/effects/one_shot_effect.h"
#include "game/match/effects/world_bar.h"
#include "game/match/nextbots/bot_quad_icon.h"
#include "game/match/royale/tower.h"
#include "game/vantor/camera/aim_assist.h"

namespace Orvandel {

using namespace Engine;

namespace {

// Metres. The first four are those of the models.
constexpr float BASE_HEIGHT = 0.9f;
constexpr float MAST_SECTION_HEIGHT = 1;
constexpr float HEAD_HEIGHT = 1.75f;
constexpr float CORE_HEIGHT = 0.85f;  // above the foot of the head
constexpr float RADIUS = 0.8f;
constexpr float ROOM_FOR_BAR = 0.4f;
// More than RADIUS, so that the bar hangs outside the collider.
constexpr float BAR_LEAD = 1.1f;
// Also the reach of the ray that looks for a ceiling, and the headroom assumed when it finds none.
constexpr float BEAM_HEIGHT = 90;

constexpr int MOST_MAST_SECTIONS = 4;
constexpr int COLLIDER_SIDES = 8;
constexpr float LIGHTING = 0.6f;
constexpr Color ENERGY = Color::Hex(0xFF4FC3);

// The corners of an upright eight-sided prism, one every 45 degrees, each at the foot and at the
// top: 16 points in all.
std::vector<Vec3> Prism(float height) {
    std::vector<Vec3> points;
    for (int side = 0; side < COLLIDER_SIDES; ++side) {
        const Vec3 foot = Euler(0, 360.0f * static_cast<float>(side) / COLLIDER_SIDES, 0) * FORWARD * RADIUS;
        points.insert(points.end(), {foot, foot + UP * height});
    }
    return points;
}

Object& AddPart(Object& parent, std::string_view model, float height) {
    Object& part = AddModel(parent.CreateChild(std::string(model)), model);
    part.SetLocalPosition(UP * height);
    for (auto* mesh : part.GetAllInChildren<MeshRenderer>()) mesh->material.lighting = LIGHTING;
    return part;
}

// The effect plays whenever its object is enabled, which is how the smoke starts together with the
// ruin.
void AddSteadyEffect(Object& object, std::string_view effect) {
    object.Add<ParticleSystem>(ReadEmitters(object.GetWorld().Get<Assets>().LoadContent(effect))).playsOnEnable = true;
}

// It shows the way over roofs and stacks.
void AddBeam(Object& object, Vec3 start, float length) {
    auto& beam = object.Add<LineRenderer>();
    beam.start = start;
    beam.end = start + UP * length;
    beam.startColor = ENERGY.WithAlpha(0.85f);
    beam.endColor = ENERGY.WithAlpha(0);
    beam.startWidth = 0.5f;
    // A beam of 90 metres widens from 0.5 to 2.75 while it fades out.
    beam.endWidth = 0.5f + length / 40;
}

// Just above the lowest tower, and in front of a taller one, whose top is out of sight to whoever shoots at it.
WorldBar& AddBar(Object& parent) {
    Object& pivot = parent.CreateChild("Bar Pivot");
    pivot.Add<BotBillboard>();
    // The height is 0.9 + 1.75 + 0.2 = 2.85, however many mast sections there are.
    const Vec3 position(0, BASE_HEIGHT + HEAD_HEIGHT + ROOM_FOR_BAR / 2, BAR_LEAD);
    return BuildWorldBar(pivot, position, {2, 0.16f}, Theme::ACTION);
}

void AddFeedback(Tower& tower, Object& structure, Vec3 middle) {
    Object& root = tower.GetObject();
    AudioSystem& audio = root.GetWorld().Get<AudioSystem>();
    const AudioClip& hitSound = root.GetWorld().Get<Assets>().GetClip("sounds/match/tower-hit");
    audio.Preload(&hitSound, tower);
    auto& flash = structure.Add<HitFlash>(Color{0.45f, 0.3f, 0.2f});
    // The lambda outlives this call. That works because the names it captures are themselves
    // references to objects that live elsewhere; a plain local variable captured this way would
    // dangle.
    tower.OnDamaged.Listen(tower, [&](int) {
        flash.Play();
        audio.PlayFlat(&hitSound, 0.5f);
    });

    // Built in advance and hidden, so that destruction only has to switch it on.
    Object& ruin = AddPart(root, "models/tower-ruin", 0);
    AddSteadyEffect(ruin, "effects/tower-smoke");
    ruin.SetActive(false);
    OneShotEffect& blast = BuildOneShotEffect(root, "effects/tower-fall", "sounds/match/tower-fall");
    tower.OnDestroyed.Listen(tower, [&ruin, &blast, middle](Tower&) {
        ruin.SetActive(true);
        blast.PlayAt(middle);
    });
}

// Bots follow the navigation mesh, and know nothing of colliders.
void CloseGroundWhileItStands(Tower& tower) {
    auto* surface = tower.GetScene().Find<NavMeshSurface>();
    if (!surface) return;
    // Copied into the listener, so that the plot reopened is the very one closed here.
    const Vec3 foot = tower.GetObject().Position();
    surface->Mesh().SetPlotOpen(foot, false);
    tower.OnDestroyed.Listen(*surface, [surface, foot](Tower&) { surface->Mesh().SetPlotOpen(foot, true); });
}

// With a headroom of 5 the mast has 5 - 0.9 - 1.75 - 0.4 = 1.95 to fill, which gives one section
// and a tower of 3.65. Under a low ceiling the room turns negative and is clamped to 0, so no
// tower is shorter than 2.65; in the open the limit of four sections gives 6.65.
void BuildTower(Object& root, int health, float headroom) {
    const float roomForMast = headroom - BASE_HEIGHT - HEAD_HEIGHT - ROOM_FOR_BAR;
    const int sections = std::clamp(static_cast<int>(roomForMast / MAST_SECTION_HEIGHT), 0, MOST_MAST_SECTIONS);
    root.SetLayer(Layers::ENEMY);
    Object& visual = root.CreateChild("Visual");
    Object& structure = visual.CreateChild("Structure");

    AddPart(structure, "models/tower-base", 0);
    float height = BASE_HEIGHT;
    // Leaves the height at the top of the mast, where the head goes.
    for (int section = 0; section < sections; ++section, height += MAST_SECTION_HEIGHT) {
        AddPart(structure, "models/tower-mast", height);
    }
    Object& head = AddPart(structure, "models/tower-head", height);
    Object& core = *head.FindChild("Core");
    core.Add<Hover>(70.0f, 0.04f);
    head.FindChild("Ring")->Add<Hover>(-110.0f, 0.0f);
    AddSteadyEffect(core, "effects/tower-core");
    // The headroom can reach 90.9 when the ray hits at the end of its reach, hence the limit.
    AddBeam(visual, root.Position() + UP * (height + CORE_HEIGHT), std::min(headroom, BEAM_HEIGHT));
    height += HEAD_HEIGHT;

    // The height includes the head by now, so the collider covers the whole tower.
    root.Add<ConvexCollider>(Prism(height));
    Object& aimPoint = root.CreateChild("Aim Point");
    // Always 1.75 above the foot, which is the core of a tower without a mast. A taller mast does
    // not lift the aim point along with the head.
    aimPoint.SetLocalPosition(UP * (BASE_HEIGHT + CORE_HEIGHT));
    root.Add<Vantor::AimAssistTarget>().target = aimPoint;
    auto& tower = root.Add<Tower>(health);
    // Without this, Tower would deactivate the root when destroyed, and the ruin would disappear
    // with it.
    tower.visual = visual;
    tower.healthFill = AddBar(visual);
    CloseGroundWhileItStands(tower);
    AddFeedback(tower, structure, root.Position() + UP * (height / 2));
}

}

void TowerSite::OnStart() {
    // The ray starts 0.9 above the foot, and that height is added back below: a ceiling 4.1 above
    // the probe means a headroom of 5.
    const Vec3 probe = GetObject().Position() + UP * BASE_HEIGHT;
    const auto ceiling = GetWorld().Get<Physics>().Raycast(probe, UP, BEAM_HEIGHT, LayerBit(Layers::DEFAULT));
    const float headroom = ceiling ? BASE_HEIGHT + ceiling->distance : BEAM_HEIGHT;
    GetScene().Instantiate("Tower", &GetObject(), [&](Object& root) { BuildTower(root, _towerHealth, headroom); });
}

}
