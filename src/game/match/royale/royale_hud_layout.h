#pragma once

#include "game/app/ui/widget.h"

namespace Orvandel::Games::Royale {

// The towers, the silver and the wave banner. It fills its parent, and is there only while the royale mode group is,
// so build the game modes first.
void BuildRoyaleHud(Widget parent);

}
