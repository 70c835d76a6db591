/*
 * Plays a tick as new cells reach a strip's marker, and slides the strip in when it is enabled.
 */
#include "game/menu/shop/strip_marker.h"

#include "engine/core/log.h"
#include "game/app/ui/ui_kit.h"
#include "game/menu/navigation/switcher_manager.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr float SLIDE_SECONDS = 0.2f;

}

void DetectionItem::Enter(const UI_InventoryItem& entered) {
    // The exchange stores the new cell and yields the old one, so repeated calls for one cell tick
    // once.
    if (std::exchange(cell, &entered) != &entered) UiKit::PlaySound(GetWorld(), "roulette-tick");
}

void ScrollPanelItems::OnEnable() {
    if (!GetObject().GetInChildren<DetectionItem>(Search::IncludeInactive)) Log::Info("NULL-----------");
    SwitcherManager::SwipeObj(GetObject(), Vec2(0), SLIDE_SECONDS, true);
}

}
