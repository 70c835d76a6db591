/*
 * Turns a score into a reward and declares the service that pays it. FromScore builds the amounts,
 * TryGrant pays them, and the service then keeps them for later reading.
 */
#pragma once

#include <algorithm>

#include "engine/core/event.h"
#include "engine/core/sender.h"

namespace Orvandel {
class BalanceManager;
class LvlManager;
class TaskManager;
}

namespace Orvandel::Session {
class GameSessionService;
}

namespace Orvandel::Games::Match {

struct MatchReward {
    // A score of 40 after 75 seconds gives 40 silver, 40 experience and 75 of task progress.
    // Negative input counts as 0, so a reward made here takes nothing away.
    static MatchReward FromScore(int score, int survivedSeconds = 0) {
        return {std::max(0, score), std::max(0, score), std::max(0, survivedSeconds)};
    }

    int Silver = 0;
    int Experience = 0;
    int TaskProgress = 0;  // whole seconds for the survive-time missions
};

// Pays the match's reward into the player's data, once.
class MatchRewardService {
public:
    MatchRewardService(BalanceManager& balance, LvlManager& lvl, TaskManager& tasks,
                       const Session::GameSessionService& session)
        : _balance(balance), _lvl(lvl), _tasks(tasks), _session(session) {}

    Engine::Event<Engine::Sender> OnRewardGrantedEvent;

    bool IsGranted() const { return _isGranted; }
    const MatchReward& Granted() const { return _granted; }
    // Stays 0 until a grant, so check IsGranted first.
    int ExperienceInLevelBefore() const { return _experienceInLevelBefore; }

    // Returns false on a second call, and Granted then still holds the first reward.
    bool TryGrant(Engine::Sender sender, MatchReward reward);

private:
    void ProgressSurviveTask(const MatchReward& reward);

    BalanceManager& _balance;
    LvlManager& _lvl;
    TaskManager& _tasks;
    const Session::GameSessionService& _session;
    bool _isGranted = false;
    MatchReward _granted;
    int _experienceInLevelBefore = 0;
};

}
