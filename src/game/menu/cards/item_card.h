#pragma once

#include "game/app/ui/ui_kit.h"
#include "game/data/catalog/game_case_data_config.h"

namespace Orvandel {

// The look of an item, shared by every list of the menu. It takes whatever size its layout gives it.
struct ItemCard {
    // A mini card has a centred title of two lines, and no rarity line.
    enum class Style { Full, Mini };
    static inline const Engine::Vec2 FULL_SIZE{280, 360};
    static inline const Engine::Vec2 MINI_SIZE{200, 232};

    Engine::Image* face = nullptr;
    Engine::Image* imageIcon = nullptr;
    Engine::Image* imageTwoIcon = nullptr;
    Engine::Image* imageRare = nullptr;
    Engine::Text* textTitle = nullptr;
    Engine::Text* textRare = nullptr;

    // The card's object: add marks and components to it.
    Widget Root() const { return face->GetRect(); }
    void Show(const IItemInfo& info, const GameCaseDataConfig& catalog) const;
    // Outlines the card in its rarity's colour.
    void SetLit(bool isLit) const;
};

ItemCard BuildItemCard(Widget parent, std::string name, ItemCard::Style style = ItemCard::Style::Full);

}
