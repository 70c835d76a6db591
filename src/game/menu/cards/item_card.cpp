/*
 * Builds the shared item card and fills it from an item's info. BuildItemCard creates the widgets
 * and returns pointers to them in a plain struct, Show writes the pictures, texts and rarity
 * colour, and SetLit switches the outline. Show should come before SetLit, which borrows the
 * colour that Show stored in the accent.
 */
#include "game/menu/cards/item_card.h"

namespace Orvandel {

namespace {

constexpr float LIT_BORDER = 4;

std::string_view SuffixOf(TypeRare kind) {
    return kind == TypeRare::cas ? " Case" : kind == TypeRare::box ? " Box" : "";
}

// A container has no rarity to name.
std::string_view KindOf(TypeRare kind) {
    // Containers get their own word here, and the other kinds get the name of their rarity.
    return kind == TypeRare::cas ? "кейс" : kind == TypeRare::box ? "бокс" : NameOf(kind);
}

}

void ItemCard::Show(const IItemInfo& info, const GameCaseDataConfig& catalog) const {
    imageIcon->sprite = info.icon();
    imageTwoIcon->sprite = info.iconTwo();
    imageRare->color = catalog.ColorOf(info.typeRare());
    // A case titled "Nova" reads "Nova Case"; an item that is no container keeps its bare title.
    textTitle->Format("{}{}", info.title(), SuffixOf(info.typeRare()));
    textRare->SetText(KindOf(info.typeRare()));
    textRare->color = Theme::Lightened(imageRare->color);
}

void ItemCard::SetLit(bool isLit) const {
    face->borderColor = isLit ? imageRare->color : Theme::OUTLINE;
    face->borderWidth = isLit ? LIT_BORDER : Theme::BORDER;
}

ItemCard BuildItemCard(Widget parent, std::string name, ItemCard::Style style) {
    const bool isMini = style == ItemCard::Style::Mini;
    const Engine::Vec2 size = isMini ? ItemCard::MINI_SIZE : ItemCard::FULL_SIZE;
    const auto [face, accent] = UiKit::Card(parent, std::move(name));
    face.Size(size.x, size.y);

    // The bottom inset leaves room for the text. On a full card the rarity line spans 22 to 50
    // from the bottom and the title 52 to 88, below the picture at 96. On a mini card the title
    // spans 12 to 68, below 70.
    const auto icon = UiKit::Picture(face).Fill({12, 14, 12, isMini ? 70.0f : 96.0f});
    const auto twoIcon = UiKit::Picture(face).Size(isMini ? 48 : 68).At(Anchor::TOP_RIGHT, -8, -8);
    const auto title = UiKit::Label(face).DockBottom(36, {20, 0, 12, 52});
    const auto rarity = UiKit::Caption(face).DockBottom(28, {20, 0, 12, 22});
    if (isMini) {
        title.FontSize(Theme::CAPTION.size).Centered().Wrapped().DockBottom(56, {8, 0, 8, 12});
        title->style.lineHeight = 1.1f;
        // Hidden but still created, so Show can write to it without asking for the style.
        rarity.Hidden();
    }
    // The order must match the fields of ItemCard; the four images share one type, so a swap would
    // go unnoticed by the compiler.
    return {face, icon, twoIcon, accent, title, rarity};
}

}
