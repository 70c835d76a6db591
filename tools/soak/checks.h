#pragma once

#include <cstdint>

#include "engine/platform/platform.h"

namespace Orvandel::Soak {

struct Options {
    std::uint64_t seed = 1;
    int count = 1;  // of inputs, kills or rounds
    Engine::RuntimePlatform platform = Engine::RuntimePlatform::LinuxPlayer;
    bool isVerbose = false;
};

// Each prints what it measured, and throws at the first fault. The same options give the same run.
void CheckRandomInput(const Options& options);
void CheckKills(const Options& options);
void CheckRounds(const Options& options);
void CheckUnwritableFolder(const Options& options);

}
