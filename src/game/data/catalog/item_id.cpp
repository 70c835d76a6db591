/*
 * Hands the text to the engine's number parser for int.
 */
#include "game/data/catalog/item_id.h"

#include "engine/core/number_text.h"

namespace Orvandel {

std::optional<int> ParseItemId(std::string_view text) {
    return Engine::ParseNumberText<int>(text);
}

}
