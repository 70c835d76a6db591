#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"

namespace Orvandel::Fuzz {

// Each program defines it. An exception that leaves it is a finding too.
void Read(const std::string& input);

inline void Require(bool isMet, const char* promise) {
    if (isMet) return;
    fmt::print(stderr, "Broken promise: {}\n", promise);
    std::abort();
}

}

// The header belongs to one source of each program, so the entry point can be defined here.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {  // NOLINT(misc-definitions-in-headers)
    Engine::Log::SetConsoleOutput(false);
    Orvandel::Fuzz::Read({data, data + size});
    return 0;
}
