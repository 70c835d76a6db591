#pragma once

#include <span>
#include <vector>

#include "game/app/ui/ui_kit.h"
#include "game/data/catalog/game_case_data_config.h"
#include "game/data/statistics/statistic_manager.h"

namespace Orvandel {

// Two rings that show how the drops of boxes and of cases divide among the rarities.
class UI_ItemsStatistic final : public Engine::Component {
public:
    struct Chart {
        std::vector<Engine::Image*> slices;  // by rising rarity, clockwise from the top
        std::vector<Engine::Text*> counts;
        Engine::Text* total = nullptr;
    };

    static UI_ItemsStatistic& Build(Widget row, const GameCaseDataConfig& catalog);

    Chart boxes;
    Chart cases;

    void Refresh(const BoxDropCounts& boxDrops, const CaseDropCounts& caseDrops);
};

}
