/*
 * Keeps the statistics as plain records and moves them between memory and one JSON file. The two
 * refresh calls take data from the manager and save at once; Load only fills the public fields and
 * does not pass them on to the manager. Drop counts have two sources: after RefreshSaveAllAmount,
 * each Save copies them afresh from the manager's arrays, until a Load that reads the file cuts
 * that link.
 */
#include "game/data/statistics/statistic_save.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/json_file.h"

namespace Orvandel {

using Engine::Json;

namespace {

// The instance constructed last; not owned.
StatisticSave* currentInstance = nullptr;

Json CountsToJson(std::span<const int> counts) {
    Json array = Json::Array();
    for (const int count : counts) array.Push(count);
    return array;
}

void ReadCounts(Engine::JsonSalvage& salvage, const Json& drops, std::string_view key, std::span<int> counts) {
    const Json::Elements* stored = salvage.Array(drops[key], key);
    if (!stored) return;
    // Stops at the shorter side: of 8 stored values 6 box counters take the first 6, and with 3
    // stored the other counters keep what the caller put there.
    for (size_t i = 0; i < std::min(stored->size(), counts.size()); ++i) {
        counts[i] = salvage.Int((*stored)[i], fmt::format("{}[{}]", key, i)).value_or(0);
    }
}

}

StatisticSave::StatisticSave(Engine::Files& files) : _files(files) {
    currentInstance = this;
}

StatisticSave::~StatisticSave() {
    // An older instance that dies after a newer one was made must not unregister the newer one.
    if (currentInstance == this) currentInstance = nullptr;
}

StatisticSave& StatisticSave::GetInstance() {
    if (!currentInstance) throw std::logic_error("StatisticSave is used outside a running application");
    return *currentInstance;
}

void StatisticSave::RefreshSaveCasesStatistic(const std::vector<CaseDataStatistic>& counters) {
    caseInfos.clear();
    for (const CaseDataStatistic& counter : counters) {
        // One of the two pointers is set, so without a case the box is there. The record does not
        // say which kind the id belongs to.
        caseInfos.push_back({counter.caseInfo ? counter.caseInfo->id() : counter.boxInfo->id(), counter.amount});
    }
    Save();
}

void StatisticSave::RefreshSaveAllAmount(const BoxDropCounts& boxDrops, const CaseDropCounts& caseDrops) {
    // Only the addresses are kept, so the arrays must stay alive for as long as saves follow them.
    _boxDrops = &boxDrops;
    _caseDrops = &caseDrops;
    Save();
}

void StatisticSave::Save() {
    // Both pointers are set and cleared together, so testing one covers both. While they are set,
    // values written to InfoAmountStatistic by hand are lost here.
    if (_boxDrops) InfoAmountStatistic = {*_boxDrops, *_caseDrops};

    Json counters = Json::Array();
    for (const CasesStatisticSave& counter : caseInfos) {
        counters.Push(Json::Object().Set("id", counter.id).Set("count", counter.count));
    }
    Json drops = Json::Object();
    drops.Set("itemsRarsAmountBox", CountsToJson(InfoAmountStatistic.itemsRarsAmountBox));
    drops.Set("itemsRarsAmountCase", CountsToJson(InfoAmountStatistic.itemsRarsAmountCase));
    Json root = Json::Object();
    // Narrowed to float only for the file; the running sum stays a double.
    root.Set("caseDataInfos", counters).Set("amountStatistic", drops).Set("Time", static_cast<float>(gameTime));
    _files.Write(FILE_NAME, root.Dump());
}

void StatisticSave::Load() {
    Engine::JsonSalvage salvage(_files, FILE_NAME);
    // The fields change only inside the callback, so if it does not run they keep their earlier
    // values.
    const Engine::FileStatus status = ReadJsonFile(salvage, [&](const Json& root) {
        std::vector<CasesStatisticSave> counters;
        if (const Json::Elements* stored = salvage.Array(root["caseDataInfos"], "caseDataInfos")) {
            for (size_t i = 0; i < stored->size(); ++i) {
                const std::string what = fmt::format("caseDataInfos[{}]", i);
                const Json& counter = (*stored)[i];
                if (!counter.IsObject()) {
                    // Skipping is harmless to the rest, because each counter carries its own id
                    // and its position means nothing.
                    salvage.Drop(what, counter);
                    continue;
                }
                counters.push_back({salvage.Int(counter["id"], what + ".id").value_or(0),
                                    salvage.Int(counter["count"], what + ".count").value_or(0)});
            }
        }
        InfoAmountStatisticSave drops;
        const Json& storedDrops = salvage.Object(root["amountStatistic"], "amountStatistic");
        ReadCounts(salvage, storedDrops, "itemsRarsAmountBox", drops.itemsRarsAmountBox);
        ReadCounts(salvage, storedDrops, "itemsRarsAmountCase", drops.itemsRarsAmountCase);
        gameTime = salvage.Float(root["Time"], "Time").value_or(0);

        caseInfos = std::move(counters);
        InfoAmountStatistic = drops;
        // Otherwise the next Save would replace the loaded drop counts with those of the manager,
        // which may not have received them yet.
        _boxDrops = nullptr;
        _caseDrops = nullptr;
    });
    if (status != Engine::FileStatus::Read) Engine::Log::Info("isn't Loaded game data!");
}

}
