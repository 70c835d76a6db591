/*
 * Declares the functions that word the objective, the hint, the score and the results, and the
 * struct that carries the finished results to the view.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/match/core/match_phase.h"

namespace Orvandel::Games::Match {

struct MatchResult;

namespace MatchObjectiveTexts {

std::string_view Objective(GameMode mode);
std::string ControlsHint(GameMode mode, bool isDesktop, bool hasBoost);

}

// Holds finished texts, so the view needs to know neither the mode nor the end reason; the
// experience stays a number because the bar needs it.
struct MatchResultsScreen {
    std::string Title;
    std::string ScoreLine;
    std::string SilverText;
    std::string ExperienceText;
    int ExperienceInLevelBefore = 0;
    bool IsVictory = false;
};

namespace MatchResultsTexts {

std::string_view Title(MatchEndReason reason);
std::string ScoreLine(GameMode mode, int score);
// "m:ss".
std::string Duration(int seconds);
MatchResultsScreen Build(const MatchResult& result, GameMode mode, int experienceInLevelBefore);

}

namespace MatchScoreHudTexts {

// Writes over `reused` and returns it: a caller that passes its last line back allocates nothing.
std::string Format(GameMode mode, int score, std::string reused = {});

}

}
