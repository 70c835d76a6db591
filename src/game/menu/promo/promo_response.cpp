/*
 * Splits a comma-separated body into ids and makes a separate Item for each one the catalog knows,
 * so a repeated id gives several.
 */
#include "game/menu/promo/promo_response.h"

#include "engine/core/log.h"
#include "game/data/catalog/game_case_data_config.h"
#include "game/data/catalog/item_id.h"

namespace Orvandel {

namespace Log = Engine::Log;

PromoResponse PromoResponse::Read(std::string_view body, const GameCaseDataConfig& catalog) {
    Log::Info("Server response: {}", body);
    PromoResponse response;
    // For "7,8" start goes 0, 2, 4 and the loop ends as 4 exceeds the size of 3. The inclusive
    // bound lets an empty body count as one empty piece.
    for (size_t start = 0; start <= body.size();) {
        const std::string_view piece = body.substr(start, body.find(',', start) - start);
        start += piece.size() + 1;
        Log::Info("Received item ID: {}", piece);
        const std::optional<int> id = ParseItemId(piece);
        if (!id) {
            Log::Error("Error parsing item ID: {}", piece);
        } else if (const ItemInfo* info = catalog.FindItem(*id)) {
            response.items.push_back(std::make_shared<Item>(*info));
        } else {
            response.hasUnknownItem = true;
            Log::Error("Item not found for ID: {}", *id);
        }
    }
    return response;
}

}
