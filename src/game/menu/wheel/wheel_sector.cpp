#include "game/menu/wheel/wheel_sector.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr float DISABLED_CONTENTS_ALPHA = 0.18f;

}

void UI_SectroData::SetSectorEnabled(bool isEnabled) {
    Button->interactable = isEnabled;
    Image->color = isEnabled ? colorEnable : colorDisable;
    contents->alpha = isEnabled ? 1 : DISABLED_CONTENTS_ALPHA;
}

bool UI_SectroData::IsRaycastLocationValid(Vec2 screenPosition) const {
    const UiRect& rect = Image->GetRect();
    const std::optional<Vec2> point = rect.ScreenToLocal(screenPosition);
    return point && glm::length(*point) <= rect.Size().y &&
           std::abs(std::atan2(point->x, point->y)) <= PI / WheelConfig::SECTOR_COUNT;
}

void SpinPrewPanel::Refresh(const WheelSector& sector) {
    const ItemInfo* item = sector.itemInfo;
    icon->sprite = item ? item->icon() : goldSprite;
    iconTwo->sprite = item ? item->iconTwo() : nullptr;
    textName->SetText(item ? item->title() : "Gold");
    rareText->SetText(NameOf(sector.typeRare));
    accent->color = catalog->ColorOf(sector.typeRare);
    rareText->color = Lerp(accent->color, Theme::WHITE, 0.4f);
}

}
