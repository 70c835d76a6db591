#pragma once

#include "game/data/statistics/statistic_manager.h"

namespace Engine {
class Files;
}

namespace Orvandel {

struct CasesStatisticSave {
    int id = 0;  // of a case or a box
    int count = 0;
};

struct InfoAmountStatisticSave {
    BoxDropCounts itemsRarsAmountBox{};
    CaseDropCounts itemsRarsAmountCase{};
};

// The statistics file, and the play time that is stored in it.
class StatisticSave {
public:
    static constexpr const char* FILE_NAME = "/Statistic.json";

    explicit StatisticSave(Engine::Files& files);
    StatisticSave(const StatisticSave&) = delete;
    StatisticSave& operator=(const StatisticSave&) = delete;
    ~StatisticSave();

    // The store of the running application; it can be injected as well.
    static StatisticSave& GetInstance();

    std::vector<CasesStatisticSave> caseInfos;
    InfoAmountStatisticSave InfoAmountStatistic;
    // Seconds. A float would stop counting frames after some days of play.
    double gameTime = 0;

    void RefreshSaveCasesStatistic(const std::vector<CaseDataStatistic>& counters);
    // Later saves follow these two arrays, which must be the manager's own.
    void RefreshSaveAllAmount(const BoxDropCounts& boxDrops, const CaseDropCounts& caseDrops);
    void Save();
    // Replaces everything above, the play time too, with the file's values.
    void Load();

private:
    Engine::Files& _files;
    const BoxDropCounts* _boxDrops = nullptr;
    const CaseDropCounts* _caseDrops = nullptr;
};

}
