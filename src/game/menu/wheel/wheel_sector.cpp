/*
 * Switches wheel sectors between their enabled and disabled looks, turns a click into an event
 * about the prize, and fills the panel that previews a prize. A sector knows nothing of the panel:
 * it raises one of two events, whose arguments match the panel's two refresh methods. Both of
 * those end in `Show`, which writes every widget.
 */
#include "game/menu/wheel/wheel_sector.h"

#include "engine/core/log.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr float DISABLED_CONTENTS_ALPHA = 0.18f;

}

void UI_SectroData::OnCreate() {
    if (!Button) {
        Log::Error("Button component not found on {}", GetObject().Name());
        return;
    }
    // Clicks are wired only here, so `Button` has to be assigned before the component is created.
    Button->Clicked.Listen(*this, [this] { OnClick(); });
}

void UI_SectroData::EnableSector() {
    if (Button) Button->interactable = true;
    Image->color = colorEnable;
    contents->alpha = 1;
}

void UI_SectroData::DisableSector() {
    if (Button) Button->interactable = false;
    Image->color = colorDisable;
    contents->alpha = DISABLED_CONTENTS_ALPHA;
}

void UI_SectroData::OnClick() {
    // A prize without item info counts as gold, which is described by its rarity alone.
    prize.itemInfo ? OnClickSector.Raise(*prize.itemInfo) : OnClickSectorGold.Raise(prize.typeRare);
}

void SpinPrewPanel::Refresh(const ItemInfo& itemInfo) {
    Show(itemInfo.icon(), itemInfo.iconTwo(), itemInfo.title(), itemInfo.typeRare());
}

void SpinPrewPanel::RefreshGold(TypeRare typeRare) {
    // The null second face clears the one that an earlier item may have left on the panel.
    Show(goldSprite, nullptr, "Gold", typeRare);
}

void SpinPrewPanel::Show(const Sprite* face, const Sprite* secondFace, std::string_view name, TypeRare typeRare) {
    icon->sprite = face;
    iconTwo->sprite = secondFace;
    textName->SetText(name);
    rareText->SetText(NameOf(typeRare));
    accent->color = catalog->ColorOf(typeRare);
    // Reads the accent colour just assigned above, so the two lines must keep their order.
    rareText->color = Theme::Lightened(accent->color);
}

}
