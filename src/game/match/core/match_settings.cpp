/*
 * Fills a MatchSettings, which starts with the struct's defaults, from one content node.
 */
#include "game/match/core/match_settings.h"

#include "engine/assets/content.h"

namespace Orvandel::Games::Match {

MatchSettings MatchSettings::Read(const Engine::ContentNode& file) {
    MatchSettings settings;
    file.Read("countdownSeconds", settings.CountdownSeconds, 0);
    file.Read("startInvulnerabilitySeconds", settings.StartInvulnerabilitySeconds, 0);
    file.Read("resumeInvulnerabilitySeconds", settings.ResumeInvulnerabilitySeconds, 0);
    file.Read("resumeInvulnerabilityCooldownSeconds", settings.ResumeInvulnerabilityCooldownSeconds, 0);
    // A chance also needs the upper bound of 1, which the times do not have.
    file.Read("interstitialChance", settings.InterstitialChance, 0, 1);
    file.Read("adFailOpenSeconds", settings.AdFailOpenSeconds, 0);
    file.Read("caughtRevealTimeoutSeconds", settings.CaughtRevealTimeoutSeconds, 0);
    // Must stay last: a new setting has to be read above this line, or its key counts as unread.
    file.RejectUnreadKeys();
    return settings;
}

}
