#pragma once

#include "game/app/ui/widget.h"

namespace Orvandel {

// The controls settings, wired and ready: a scrolling column that fills `parent`. It wants 1000 units of width, and
// Theme::WIDE_GAP to its right for the scrollbar.
Widget BuildControlsPanel(Widget parent);

}
