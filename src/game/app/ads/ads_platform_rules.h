#pragma once

#include "engine/platform/platform.h"

namespace Orvandel::Platform::AdsPlatformRules {

// Ads run on phones, and in the editors so that they can be tried; the desktop game has none.
inline bool IsSupported(Engine::RuntimePlatform platform) {
    const Engine::Platform running{.kind = platform};
    return running.IsMobile() || running.IsEditor();
}

}
