#pragma once

#include "engine/scene/scene.h"
#include "game/app/ui/ui_kit.h"
#include "game/data/catalog/enums.h"
#include "game/player/player_rig.h"

namespace Orvandel::Games::Player {

struct WeaponRigSetup {
    Widget hud;                 // the parent of the combat HUD, as large as the screen
    Engine::Image& switchIcon;  // on the touch button
    GameMode defaultMode = GameMode::Run;
    int startingSlot = 1;
};

// Gives the player and his camera the first-person package: its state and sounds, the camera aids, the weapons
// with their camera, and the combat HUD.
void BuildWeaponRig(Engine::Scene& scene, const PlayerRig& player, const WeaponRigSetup& setup);

void BindVantorWeapons(Engine::Scene& scene);

}
