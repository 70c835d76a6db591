#pragma once

#include <string_view>

#include "game/data/catalog/item.h"

namespace Orvandel {

class GameCaseDataConfig;

// What the endpoint says a code is worth.
struct PromoResponse {
    ItemList items;
    bool hasUnknownItem = false;

    // The body is item ids between commas. A piece that is no id, or no character's, is logged and skipped.
    static PromoResponse Read(std::string_view body, const GameCaseDataConfig& catalog);
};

}
