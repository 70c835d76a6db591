#pragma once

#include "game/app/ui/ui_kit.h"
#include "game/player/touch/player_hud_input_view.h"

namespace Orvandel::Games::Player::Input {

// Under every other canvas of a map, since its look area takes any finger that nothing else does.
inline constexpr int TOUCH_HUD_SORT_ORDER = -10;

struct TouchHud {
    PlayerHudInputView& view;
    ImageWidget weaponIcon;  // on the button that switches weapons
};

// A map has it on either control scheme; it starts hidden on the desktop one.
TouchHud BuildTouchHud(Engine::Scene& scene);

}
