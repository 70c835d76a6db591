#pragma once

#include "game/app/ui/widget.h"

namespace Orvandel {

// The tabs with the graphics and controls settings, the links and the quit button. They fill `parent`.
void BuildSettingsPage(Widget parent);

}
