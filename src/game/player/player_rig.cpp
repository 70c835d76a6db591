/*
 * Creates the player's body and camera objects from the tuning in "content/player/rig".
 * ReadRigSettings turns the file into bounded numbers before the first object is made, so bad
 * tuning throws while the scene is still untouched. BuildPlayerRig then places both roots from the
 * same feet position and yaw, and returns references to the parts that other builders need.
 */
#include "game/player/player_rig.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "game/app/scene_names.h"
#include "game/player/input/application_focus_lock.h"

namespace Orvandel::Games::Player {
namespace {

struct RigSettings {
    Engine::WalkerShape body;
    int maxHealth = 100;
    float eyeHeight = 1.6f;
    float fieldOfView = 60;
};

// The numbers after a target are its lower and upper bound; maxHealth has only a lower one.
RigSettings ReadRigSettings(const Engine::ContentNode& file) {
    RigSettings settings;
    file.Read("maxHealth", settings.maxHealth, 1);
    file.Read("eyeHeight", settings.eyeHeight, 0, 3);
    file.Read("fieldOfView", settings.fieldOfView, 30, 120);

    const Engine::ContentNode body = file["body"];
    Engine::WalkerShape& shape = settings.body;
    body.Read("radius", shape.radius, 0.1f, 1);
    // The radius has to be read first, because it bounds two later values. With a radius of 0.4,
    // the height must lie in 0.8 to 3, since a capsule is at least two radii tall, and the step
    // offset in 0 to 0.4.
    body.Read("height", shape.height, shape.radius * 2, 3);
    body.Read("skinWidth", shape.skinWidth, 0.01f, 0.1f);
    body.Read("stepOffset", shape.stepOffset, 0, shape.radius);
    body.Read("slopeLimit", shape.slopeLimit, 0, 80);
    // Must follow the last Read, or a valid key would still count as unread.
    file.RejectUnreadKeys();
    return settings;
}

}

PlayerRig BuildPlayerRig(Engine::Scene& scene, Engine::Vec3 feet, float yaw) {
    const auto settings = ReadRigSettings(scene.GetWorld().Get<Engine::Assets>().LoadContent("content/player/rig"));
    scene.CreateObject("Focus Lock").Add<Input::ApplicationFocusLock>();

    Engine::Object& body = scene.CreateObject("Player");
    body.SetTag(Tags::PLAYER);
    body.SetLayer(Layers::PLAYER);
    // The body's position is its middle, so it is lifted by half its height plus the skin. A
    // height of 1.8 and a skin of 0.08 put it 0.98 above the feet.
    body.SetPosition(feet + Engine::UP * (settings.body.height / 2 + settings.body.skinWidth));
    body.SetRotation(Engine::Euler(0, yaw, 0));
    auto& controller = body.Add<Engine::CharacterController>(settings.body);
    auto& motor = body.Add<PlayerMotor>();
    auto& health = body.Add<Vantor::HealthManager>();
    health.maxHealth = settings.maxHealth;
    auto& player = body.Add<PlayerControllerManager>();

    Engine::Object& root = scene.CreateObject("Camera Rig");
    root.SetPosition(feet + Engine::UP * settings.eyeHeight);
    // The rig is a root of its own, not a child of the body, so it has to be given the starting
    // yaw as well.
    root.SetRotation(body.Rotation());
    Engine::Object& headBob = root.CreateChild("Head Bob");
    Engine::Object& eyes = headBob.CreateChild("Main Camera");
    auto& camera = eyes.Add<Engine::Camera>();
    camera.fieldOfView = settings.fieldOfView;
    // Inverting the single bit keeps all layers but that of the arms.
    camera.cullingMask = ~Engine::LayerBit(Layers::FPS_ARMS);
    eyes.Add<Engine::AudioListener>();
    auto& look = root.Add<PlayerLook>(eyes, headBob, settings.eyeHeight);

    // Matched to PlayerRig's members by position, so both orders must change together.
    return {body, controller, motor, health, player, look, headBob, camera};
}

}
