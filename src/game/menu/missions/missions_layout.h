#pragma once

#include "game/menu/frame/menu_frame.h"
#include "game/menu/missions/bootstarp_mission.h"

namespace Orvandel {

struct MissionsParts {
    BootstarpMission& bootstrap;
    Widget passSlot;  // room in the header for the level of the pass
};

MissionsParts BuildMissions(const MenuFrame& frame);

}
