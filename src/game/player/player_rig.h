#pragma once

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/player/health/player_controller_manager.h"
#include "game/player/look/player_look.h"

namespace Orvandel::Games::Player {

// Two root objects:
//   "Player"      the tagged body: controller, motor, health, PlayerControllerManager
//   "Camera Rig"  PlayerLook, which yaws > "Head Bob" > "Main Camera", which pitches and listens
// The weapons add their components to the body and the camera's object, and hang under the latter.
struct PlayerRig {
    Engine::Object& body;
    Engine::CharacterController& controller;
    PlayerMotor& motor;
    Vantor::HealthManager& health;
    PlayerControllerManager& player;
    PlayerLook& look;
    Engine::Object& headBob;
    Engine::Camera& camera;  // leaves out the layer of the arms
};

// The player stands at `feet`. Also adds the scene's ApplicationFocusLock. Throws a ContentError for bad tuning.
PlayerRig BuildPlayerRig(Engine::Scene& scene, Engine::Vec3 feet = Engine::Vec3(0), float yaw = 0);

}
