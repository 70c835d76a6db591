#pragma once

#include "engine/animation/animator_controller.h"
#include "game/app/ui/ui_kit.h"
#include "game/vantor/hud/weapon_hud.h"

namespace Orvandel::Games::Player {

struct CombatHud {
    Engine::Object& root;  // what only an armed player sees
    Engine::Object& crosshair;
    Vantor::FPItemInfoUI& weaponPanel;
};

// The crosshair, the weapon panel and the health bar go under `parent`, which must cover the screen; the damage
// flash gets a canvas of its own, under all else.
CombatHud BuildCombatHud(Widget parent, const Engine::AnimatorController& damageFlash, bool isDesktop);

}
