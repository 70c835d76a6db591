#pragma once

#include <span>

// Closeness is a bot's distance as a share of its voice's range: 0 is nearest, 1 is out of earshot.
namespace Orvandel::Games::NextBots::NextbotVoiceRules {

inline constexpr float NearGapSeconds = 0.9f;
inline constexpr float FarGapSeconds = 3.4f;
inline constexpr float Jitter = 0.25f;
inline constexpr int MaxVoices = 2;

// How much nearer a bot must be to cut another one short.
inline constexpr float PreemptMargin = 0.25f;

inline constexpr int Deny = -2;
inline constexpr int Add = -1;

struct Lease {
    float Closeness = 0;
    const void* Song = nullptr;
};

// Seconds between two roars: the nearer, the more often.
float Gap(float closeness, float jitterFactor);

// Add, Deny, or the index of the lease to take over. One song never plays twice at once.
int Admit(std::span<const Lease> active, float closeness, const void* song);

bool IsCloserBy(float candidate, float current);

}
