#pragma once

#include "engine/inject/container.h"

namespace Orvandel {

// Binds the control scheme, the controls settings and the haptics. Needs Platform and Preferences, and on Android
// the JavaBridge.
void InstallControls(Engine::Container& container);

}
