#pragma once

#include "game/menu/battle_pass/bootstrap_battle_pass.h"
#include "game/menu/home/home_page.h"
#include "game/menu/missions/missions_layout.h"

namespace Orvandel {

// The pass page with its dialog, and the summary on the home page.
BootstrapBattlePass& BuildBattlePass(const MenuFrame& frame, const HomeSlots& home, const MissionsParts& missions);

}
