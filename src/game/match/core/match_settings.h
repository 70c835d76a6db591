#pragma once

namespace Engine {
class ContentNode;
}

namespace Orvandel::Games::Match {

// Times are in seconds.
struct MatchSettings {
    static MatchSettings Read(const Engine::ContentNode& file);

    float CountdownSeconds = 3;  // 0 starts play at once
    float StartInvulnerabilitySeconds = 2;
    float ResumeInvulnerabilitySeconds = 1.5f;
    // Play time before a resume protects again; without it, pausing over and over would be an escape.
    float ResumeInvulnerabilityCooldownSeconds = 10;
    float InterstitialChance = 0.5f;  // 0..1
    float AdFailOpenSeconds = 60;     // real time to wait for an ad to close
    float CaughtRevealTimeoutSeconds = 3;
};

}
