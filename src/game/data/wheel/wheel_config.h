#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/data/catalog/item_info.h"

namespace Orvandel {

struct WheelSector {
    const ItemInfo* itemInfo = nullptr;  // null for a gold sector
    int gold = 0;
    TypeRare typeRare = TypeRare::none;
};

struct TypeSpin {
    TypeRare typeRareFirst = TypeRare::none;  // `none` here enables every sector
    TypeRare typeRareSecond = TypeRare::none;
    TypeRare typeRareThird = TypeRare::none;
    Engine::Color colorButton;
    Engine::Color colorSpin;
    Engine::Color colorArrow;
    std::string name;
    int price = 0;  // gold

    bool Enables(TypeRare rarity) const {
        return typeRareFirst == TypeRare::none || rarity == typeRareFirst || rarity == typeRareSecond ||
               rarity == typeRareThird;
    }
};

struct WheelConfig {
    static constexpr int SECTOR_COUNT = 12;  // as many as the wheel's picture has

    std::vector<WheelSector> sectors;  // counter-clockwise from the top
    std::vector<TypeSpin> typesSpins;  // never empty; the first may be spun free
    float coldownTime = 24;            // hours between free spins
    const Engine::Sprite* FonItem = nullptr;
};

}
