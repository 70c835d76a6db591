/*
 * Turns match data into the words the player reads: the objective and controls hint, the running
 * score, and the results. The functions keep no state and pick their text by game mode, platform
 * or end reason. MatchResultsTexts::Build gathers the results into one struct, and the score
 * display shares Duration with the results so that both write a Run's time the same way.
 */
#include "game/match/screens/match_texts.h"

#include <fmt/core.h>

#include "game/match/core/match_director.h"

namespace Orvandel::Games::Match {
namespace {

constexpr std::string_view RUN_OBJECTIVE =
    "Продержись как можно дольше: одно касание бота — конец, каждая секунда — серебро";
constexpr std::string_view SHOOT_OBJECTIVE =
    "Набей больше очков: чем реже бот, тем больше за него очков. Одно касание бота — конец";
constexpr std::string_view ROYALE_OBJECTIVE = "Переживи волны ботов и разрушь все башни: серебро — за урон по башням";
constexpr std::string_view DESKTOP_MOVE = "WASD — бег, мышь — обзор, пробел — прыжок";
constexpr std::string_view DESKTOP_BOOST = "E — буст";
constexpr std::string_view DESKTOP_COMBAT = "ЛКМ — огонь, ПКМ — прицел, R — перезарядка, Q или колесо — оружие";
constexpr std::string_view DESKTOP_PAUSE = "Esc — пауза (на старте — в меню)";
constexpr std::string_view TOUCH_MOVE = "Стик слева — бег, свайп справа — обзор";
constexpr std::string_view TOUCH_RUN_BUTTONS = "кнопки — прыжок и буст";
constexpr std::string_view TOUCH_RUN_NO_BOOST_BUTTONS = "кнопка — прыжок";
constexpr std::string_view TOUCH_COMBAT_BUTTONS = "кнопки — прыжок, огонь, прицел, перезарядка и смена оружия";
constexpr std::string_view SEPARATOR = ", ";

constexpr std::string_view POINTS_LABEL = "Очки";
constexpr std::string_view SILVER_LABEL = "Серебро";
constexpr std::string_view SURVIVED_LABEL = "Продержался";
constexpr std::string_view POINTS_FOR_BOTS_LABEL = "Очки за ботов";
constexpr std::string_view SILVER_FOR_DAMAGE_LABEL = "Серебро за урон";
constexpr std::string_view LABEL_SEPARATOR = ": ";
constexpr int SECONDS_PER_MINUTE = 60;

// The separator goes in only when there is text before it, so the line has none at its start: "a"
// and "b" give "a, b".
std::string Join(std::initializer_list<std::string_view> parts) {
    std::string joined;
    for (const std::string_view part : parts) joined.append(joined.empty() ? "" : SEPARATOR).append(part);
    return joined;
}

// A template, so it takes both a plain number and a time already turned into text.
template <class Value>
std::string Labeled(std::string_view label, const Value& value) {
    return fmt::format("{}{}{}", label, LABEL_SEPARATOR, value);
}

std::string RewardText(int amount) {
    return fmt::format("+{}", amount);
}

std::string DesktopHint(GameMode mode, bool hasBoost) {
    // Modes other than Run get the combat keys and no word of a boost, whatever `hasBoost` says.
    if (mode != GameMode::Run) return Join({DESKTOP_MOVE, DESKTOP_COMBAT, DESKTOP_PAUSE});
    return hasBoost ? Join({DESKTOP_MOVE, DESKTOP_BOOST, DESKTOP_PAUSE}) : Join({DESKTOP_MOVE, DESKTOP_PAUSE});
}

std::string TouchHint(GameMode mode, bool hasBoost) {
    if (mode != GameMode::Run) return Join({TOUCH_MOVE, TOUCH_COMBAT_BUTTONS});
    return Join({TOUCH_MOVE, hasBoost ? TOUCH_RUN_BUTTONS : TOUCH_RUN_NO_BOOST_BUTTONS});
}

}

std::string_view MatchObjectiveTexts::Objective(GameMode mode) {
    switch (mode) {
        case GameMode::Run: return RUN_OBJECTIVE;
        case GameMode::Shoot: return SHOOT_OBJECTIVE;
        case GameMode::Royale: return ROYALE_OBJECTIVE;
    }
    // Reached by a mode with no case above; the result is an empty text.
    return {};
}

std::string MatchObjectiveTexts::ControlsHint(GameMode mode, bool isDesktop, bool hasBoost) {
    return isDesktop ? DesktopHint(mode, hasBoost) : TouchHint(mode, hasBoost);
}

std::string_view MatchResultsTexts::Title(MatchEndReason reason) {
    switch (reason) {
        case MatchEndReason::Caught: return "ПОЙМАЛИ!";
        case MatchEndReason::Won: return "ПОБЕДА!";
        // Other reasons share this neutral title.
        default: return "ЗАБЕГ ОКОНЧЕН";
    }
}

std::string MatchResultsTexts::ScoreLine(GameMode mode, int score) {
    switch (mode) {
        // In this mode the score is a number of seconds.
        case GameMode::Run: return Labeled(SURVIVED_LABEL, Duration(score));
        case GameMode::Shoot: return Labeled(POINTS_FOR_BOTS_LABEL, score);
        case GameMode::Royale: return Labeled(SILVER_FOR_DAMAGE_LABEL, score);
    }
    return std::to_string(score);
}

std::string MatchResultsTexts::Duration(int seconds) {
    // A negative time counts as zero and gives "0:00".
    const int whole = std::max(0, seconds);
    // 125 seconds give 125 / 60 = 2 and 125 % 60 = 5, so "2:05". There is no hour part: 3725 gives
    // "62:05".
    return fmt::format("{}:{:02}", whole / SECONDS_PER_MINUTE, whole % SECONDS_PER_MINUTE);
}

MatchResultsScreen MatchResultsTexts::Build(const MatchResult& result, GameMode mode, int experienceInLevelBefore) {
    // Designated initializers have to follow the order in which MatchResultsScreen declares its
    // fields.
    return {.Title = std::string(Title(result.Reason)),
            .ScoreLine = ScoreLine(mode, result.Score),
            .SilverText = RewardText(result.Reward.Silver),
            .ExperienceText = RewardText(result.Reward.Experience),
            .ExperienceInLevelBefore = experienceInLevelBefore,
            .IsVictory = result.Reason == MatchEndReason::Won};
}

std::string MatchScoreHudTexts::Format(GameMode mode, int score, std::string reused) {
    // Run's line is made afresh and doesn't draw on `reused`.
    if (mode == GameMode::Run) return MatchResultsTexts::Duration(score);
    // Assigning overwrites the old text but can keep its buffer; a score of 40 in Shoot gives
    // "Очки: 40".
    reused.assign(mode == GameMode::Shoot ? POINTS_LABEL : SILVER_LABEL)
        .append(LABEL_SEPARATOR)
        .append(std::to_string(score));
    return reused;
}

}
