/*
 * Builds the small world in which the player tests run and offers the helpers that drive it. The
 * constructor starts an application on a temporary folder, installs the services, builds a scene
 * with the player and touch controls, and lets it settle before the test begins. Time moves only
 * when a test steps or waits, at the frame rate chosen in the options. The destructor fails the
 * test if errors were logged along the way.
 */
#include "game/player/player_yard.h"

#include "game/app/settings/controls_installer.h"
#include "game/player/boost/boost_charge_service.h"
#include "game/player/player_installer.h"
#include "game/player/touch/touch_hud_layout.h"
#include "game/scenes/application_installers.h"
#include "support/run_for.h"

namespace Testing {
namespace {

using namespace Orvandel::Games::Player;
using Engine::Vec3;

Engine::ApplicationOptions OptionsFor(bool isPhone, const TempFolder& folder) {
    Engine::ApplicationOptions options;
    options.dataFolder = folder.Path();
    options.window.width = 2400;
    options.window.height = 1080;
    if (isPhone) options.platform = Engine::RuntimePlatform::Android;
    return options;
}

PlayerRig BuildPlayer(Engine::World& world) {
    world.Install([](Engine::Scene& scene) {
        Orvandel::InstallEngineServices(scene);
        Orvandel::InstallControls(scene.GetContainer());
    });
    // The rig comes into being inside the scene callback, so the optional holds it until
    // BuildScene returns.
    std::optional<PlayerRig> rig;
    world.BuildScene("Yard", [&](Engine::Scene& scene) {
        rig.emplace(BuildPlayerRig(scene));
        // Built on desktop too, since the phone option changes nothing but the platform.
        Input::BuildTouchHud(scene);
        scene.GetContainer().Bind<Orvandel::Games::Boost::BoostChargeService, Engine::Clock>().InLoops();
        for (const auto bind : {BindControlsGate, BindPlayerSettings, BindPlayerInput, BindControlsHudAppearance,
                                BindPlayer, BindControlsLocks, BindHapticsFeedback, BindBoostButton}) {
            bind(scene);
        }
    });
    return *rig;
}

}

PlayerYard::PlayerYard(Options options)
    : _application(OptionsFor(options.isPhone, _folder)),
      _frameRate(options.frameRate),
      world(_application.GetWorld()),
      rig(BuildPlayer(world)) {
    rig.motor.OnJumpedEvent.Listen(rig.motor, [this](Engine::Sender) { ++jumps; });
    if (options.hasFloor) AddBox({0, -0.5f, 0}, {400, 1, 400});
    // Without a floor he falls during this time, so such a test must add its ground and call
    // PlaceFeet.
    Wait(0.5);
}

PlayerYard::~PlayerYard() {
    EXPECT_EQ(_log.Count(Engine::Log::Level::Exception) + _log.Count(Engine::Log::Level::Error), 0);
}

Engine::BoxCollider& PlayerYard::AddBox(Vec3 center, Vec3 size, float pitch) {
    Engine::Object& box = world.ActiveScene().CreateObject("Box");
    box.SetPosition(center);
    box.SetRotation(Engine::Euler(pitch, 0, 0));
    return box.Add<Engine::BoxCollider>(size);
}

void PlayerYard::PlaceFeet(Vec3 feet) {
    // Teleport moves the body, not the feet, so the body is shifted by the distance between the
    // wanted and the present feet.
    rig.motor.Teleport(rig.body.Position() + feet - Feet(), Engine::NO_ROTATION);
}

Vec3 PlayerYard::Feet() const {
    // The skin width is part of the distance, because the controller rests that far above the
    // ground. Standing on the floor thus gives a height of about 0.
    return rig.body.Position() + Engine::DOWN * (rig.controller.Height() / 2 + rig.controller.SkinWidth());
}

void PlayerYard::Tap(Engine::Key key) {
    // No step lies between the two, so the game sees press and release in one frame.
    Press(key);
    Release(key);
}

void PlayerYard::Wait(double seconds) {
    RunFor(world, seconds, _frameRate);
}

bool PlayerYard::WaitUntil(const std::function<bool()>& isMet, double seconds) {
    // The condition is checked before each step and once more at the end, so one that already
    // holds costs no frame. At 20 frames a second, 0.15 seconds allow three steps.
    for (int frames = Engine::RoundToInt(seconds * _frameRate); frames > 0 && !isMet(); --frames) Step();
    return isMet();
}

}
