/*
 * Picks the items of an inventory that can chase the player, which means everything except boxes
 * and cases.
 */
#pragma once

#include <algorithm>
#include <iterator>

#include "game/data/catalog/item.h"

namespace Orvandel::UI::GamesMenu::SelectableBots {

inline bool IsBot(const ItemPtr& item) {
    return item->info().typeRare() != TypeRare::box && item->info().typeRare() != TypeRare::cas;
}

/* Keeps the inventory's order and repeated entries. Entries must not be null. */
inline ItemList From(const ItemList& inventory) {
    ItemList bots;
    std::ranges::copy_if(inventory, std::back_inserter(bots), IsBot);
    return bots;
}

}
